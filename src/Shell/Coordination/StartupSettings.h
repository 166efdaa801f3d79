#pragma once

#include <string>

#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Maybe.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Coordination/ServiceEndpoints.h"

namespace Korvane::Tallorin::Shell::Coordination {

// The start-up's settings: the endpoint sets of the three environments, the editor's switches, the keys of the
// analytics and advertising services, and a local backend that overrides every environment when given.
struct StartupSettings {
    static constexpr const char* ResourcePath = "Settings/Startup";
    static constexpr const char* BackendVariable = "TALLORIN_BACKEND";

    ServiceEndpoints staging;
    ServiceEndpoints legacy;
    ServiceEndpoints production;
    bool ForceEnvironmentInEditor = false;
    bool ClearPreferencesOnQuit = false;
    Generic::Environment TargetEnvironmentInEditor = Generic::Environment::Staging;
    Configuration::Secrets Secrets;
    Maybe<ServiceEndpoints> local;

    // The settings record (ResourceFormatError when it is not readable; a member of the wrong kind counts as
    // unreadable), each key replaced by its environment variable when that is set and not empty
    // (TALLORIN_APPSFLYER_KEY, TALLORIN_AMPLITUDE_DEVELOPMENT_KEY, TALLORIN_AMPLITUDE_PRODUCTION_KEY,
    // TALLORIN_ADS_SPACE_KEY), and the local backend of `backendOption`, else of TALLORIN_BACKEND.
    // A backend that is no URL is a StartupSettingsError.
    static StartupSettings Load(const Storage::Resources& resources, const Maybe<std::string>& backendOption = {});
};

// A start-up setting that cannot be used.
class StartupSettingsError final : public Korvane::Error {
public:
    explicit StartupSettingsError(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "StartupSettingsError"; }
};

}  // namespace Korvane::Tallorin::Shell::Coordination
