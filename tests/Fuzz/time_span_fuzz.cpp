// libFuzzer target: any text through the parser of the backend's waiting times. Only its typed error may come
// out, and a span it accepts lies within the time type's range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Foundation/Json/InvariantTimeSpan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const double seconds = Korvane::Json::ParseInvariantTimeSpan(text).count();
        if (!std::isfinite(seconds) || std::fabs(seconds) > 10'675'200.0 * 86400.0) std::abort();
    } catch (const Korvane::Json::TimeSpanFormatError&) {
    }
    return 0;
}
