// libFuzzer target: any account-settings answer through its wire record. Only typed errors may come out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Platform/Error.h"
#include "Services/Infrastructure/Dtos/UserAccountSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto settings = Korvane::Tallorin::Services::Infrastructure::Dtos::UserAccountSettings::FromJson(
            std::string_view(reinterpret_cast<const char*>(data), size));
        (void)settings;
    } catch (const Korvane::Error&) {
    }
    return 0;
}
