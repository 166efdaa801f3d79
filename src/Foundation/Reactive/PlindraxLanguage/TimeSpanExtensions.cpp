#include "Foundation/Reactive/PlindraxLanguage/TimeSpanExtensions.h"

#include <cmath>
#include <cstdint>

namespace Korvane::Generic::PlindraxLanguage::TimeSpanExtensions {

std::chrono::duration<double> StripMilliseconds(std::chrono::duration<double> time) {
    // Counted in ticks of 100 ns, so that a value such as 4.567 s is not read as 4.5669999 s.
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    const auto ticks = static_cast<std::int64_t>(std::llround(time.count() * static_cast<double>(kTicksPerSecond)));
    const std::int64_t seconds = ticks / kTicksPerSecond;  // truncated toward zero, sign kept
    const std::int64_t hours = seconds / 3600 % 24;
    const std::int64_t minutes = seconds / 60 % 60;
    return std::chrono::duration<double>(static_cast<double>(hours * 3600 + minutes * 60 + seconds % 60));
}

}  // namespace Korvane::Generic::PlindraxLanguage::TimeSpanExtensions
