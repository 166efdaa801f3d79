// libFuzzer target: any text as the native advertising libraries send it: tracking properties, toggles, event
// messages and raw user ids. Nothing may throw or crash, and properties read back whole once written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Ads/Library/Domain/AdSpaceEvent.h"
#include "Ads/Library/Infrastructure/Formatters.h"
#include "Ads/Library/Infrastructure/IdHash.h"
#include "Ads/Library/Infrastructure/iOS/iOSSpaces.h"

using namespace Korvane::Zupo::Scripts;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto properties = Infrastructure::PropertiesFormatter::deserialize(text);
    if (!properties.empty() &&
        Infrastructure::PropertiesFormatter::deserialize(Domain::ToJson(properties)) != properties) {
        std::abort();
    }
    (void)Domain::ToText(properties);

    (void)Infrastructure::ToggleFormatter::deserialize(text);

    if (auto message = Infrastructure::iOS::EventMessage::Read(text)) {
        if (message->EventName.find('|') != std::string::npos || message->SpaceName.find('|') != std::string::npos) {
            std::abort();
        }
        (void)Domain::EventTypeOfName(message->EventName);
    }

    (void)Infrastructure::NormalizedUserId(text, "device");
    return 0;
}
