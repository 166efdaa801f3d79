/*
 * Looks up the library version in a JSON text resource, with one shared way out for a missing
 * resource, unreadable JSON and a missing member.
 */
#include "Ads/Library/Infrastructure/Defaults.h"

#include "Foundation/Json/JsonObject.h"
#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure {

std::string GetPackageVersionFromAdvertisingSettings::Execute() {
    // Read outside the try block, so an exception from the loading itself reaches the caller.
    auto text = resources_.LoadText("AdvertisingSettings");
    try {
        if (text) {
            if (auto version = Json::JsonObject::FromJson(*text).GetString("version")) return *version;
        }
    } catch (const std::exception&) {
        // Reported below like a missing version.
    }
    Generic::Logger::Console::Log("AdvertisingSettings holds no version text");
    return {};
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
