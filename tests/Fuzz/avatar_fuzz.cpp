// libFuzzer target: any avatar answer (a JSON text holding the picture in Base64) into its bytes. Only typed
// errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Error.h"
#include "Services/Infrastructure/HttpSocialService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto bytes = Korvane::Tallorin::Services::Infrastructure::HttpSocialService::ReadImage(
            std::string(reinterpret_cast<const char*>(data), size));
        (void)bytes;
    } catch (const Korvane::Error&) {
    }
    return 0;
}
