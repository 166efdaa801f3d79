/*
 * Reads the platform services' settings from one JSON record, checking its shape while loading.
 */
#include "Shell/Registry/PlatformServicesSettings.h"

#include <nlohmann/json.hpp>

namespace Korvane::Tallorin::Shell::Registry {

namespace {

// A missing member gives an empty text, but one present with another type, null included, throws.
std::string Text(const nlohmann::json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end()) return {};
    if (!found->is_string()) {
        throw Storage::ResourceFormatError(std::string(PlatformServicesSettings::ResourcePath) + ": \"" + name +
                                           "\" is not a text");
    }
    return found->get<std::string>();
}

}  // namespace

PlatformServicesSettings PlatformServicesSettings::Load(const Storage::Resources& resources) {
    const auto record = resources.LoadRecord(ResourcePath);
    // A record that is not an object, such as an array, is treated like a missing one.
    if (!record || !record->is_object()) {
        throw Storage::ResourceFormatError(std::string(ResourcePath) + ": no settings record");
    }
    // The values fill the struct by position, so their order must follow the order of its members.
    return {Text(*record, "HelpDeskUrl"), Text(*record, "HelpCentreUrl"), Text(*record, "PackageIdentifier"),
            Text(*record, "ApplicationVersion")};
}

}  // namespace Korvane::Tallorin::Shell::Registry
