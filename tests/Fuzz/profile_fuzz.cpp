// libFuzzer target: any profile answer through its wire record into the profile screens' record. Only typed
// errors may come out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Platform/Error.h"
#include "Services/Dtos/LegacyProfile.h"
#include "Services/Dtos/Profile.h"

using namespace Korvane::Tallorin::Services::Dtos;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Korvane::Web::Client::HttpWebResponse response(200, std::string(reinterpret_cast<const char*>(data), size));
    try {
        const Profile profile(LegacyProfile::ToProfile(response), {}, {});
        (void)profile;
    } catch (const Korvane::Error&) {
    }
    return 0;
}
