#pragma once

#include <string>

#include "Platform/Storage/Resources.h"

namespace Korvane::Tallorin::Shell::Registry {

// The scene values of the registry's small platform services ("Settings/PlatformServices"): the help-desk and
// help-centre sites, the application's package identifier (its store page) and its version.
struct PlatformServicesSettings {
    static constexpr const char* ResourcePath = "Settings/PlatformServices";

    std::string HelpDeskUrl;
    std::string HelpCentreUrl;
    std::string PackageIdentifier;
    std::string ApplicationVersion;

    // Members the record lacks stay empty; Storage::ResourceFormatError when the record is missing or a member is
    // not a text.
    static PlatformServicesSettings Load(const Storage::Resources& resources);
};

}  // namespace Korvane::Tallorin::Shell::Registry
