/*
 * Fills StartupSettings from the settings record and the process environment. Load first makes
 * sure that the record exists and is an object, then reads its members through helpers that put a
 * default in place of an absent one. A value of the wrong shape ends in a ResourceFormatError that
 * names the resource, while an absent record or an unusable backend is a StartupSettingsError.
 */
#include "Shell/Coordination/StartupSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace Korvane::Tallorin::Shell::Coordination {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Unreadable(const std::string& what) {
    throw Storage::ResourceFormatError(std::string(StartupSettings::ResourcePath) + ": " + what);
}

// A member of the record, or the default when the record has none.
template <class T>
T Member(const Json& record, const char* name, T fallback) {
    // Absent and wrong are kept apart: a missing member gives the fallback, but one that is
    // present as null does not convert and is an error.
    const auto found = record.find(name);
    if (found == record.end()) return fallback;
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        Unreadable(std::string("\"") + name + "\" is of the wrong kind");
    }
}

ServiceEndpoints Endpoints(const Json& record, const char* name) {
    const auto found = record.find(name);
    // A missing set is no error here; its three URLs are empty.
    if (found == record.end()) return {};
    if (!found->is_object()) Unreadable(std::string("\"") + name + "\" is not an object");
    return {Member<std::string>(*found, "Monolith", {}), Member<std::string>(*found, "Platform", {}),
            Member<std::string>(*found, "Ixtal", {})};
}

std::string Key(const Json& secrets, const char* name, const char* variable) {
    // When the variable supplies the key, the record's member is not read, so even a wrong kind
    // there goes unreported.
    if (const char* value = std::getenv(variable); value && *value) return value;
    return Member<std::string>(secrets, name, {});
}

Maybe<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return {};
    return std::string(value);
}

}  // namespace

StartupSettings StartupSettings::Load(const Storage::Resources& resources, const Maybe<std::string>& backendOption) {
    const auto loaded = resources.LoadRecord(ResourcePath);
    if (!loaded) throw StartupSettingsError(std::string("No start-up settings at ") + ResourcePath);
    const Json& record = *loaded;
    if (!record.is_object()) Unreadable("not an object");

    StartupSettings settings;
    settings.staging = Endpoints(record, "staging");
    settings.legacy = Endpoints(record, "legacy");
    settings.production = Endpoints(record, "production");
    settings.ForceEnvironmentInEditor = Member(record, "ForceEnvironmentInEditor", false);
    settings.ClearPreferencesOnQuit = Member(record, "ClearPreferencesOnQuit", false);
    // The record holds a plain number, which is not checked against the enum's values here;
    // ChooseEnvironment has a default case for the rest.
    settings.TargetEnvironmentInEditor =
        static_cast<Generic::Environment>(Member(record, "TargetEnvironmentInEditor", 0));

    const auto secretsMember = record.find("Secrets");
    // An absent member counts as an empty object, so that the keys can still come from the
    // environment variables alone.
    const Json secrets = secretsMember == record.end() ? Json::object() : *secretsMember;
    if (!secrets.is_object()) Unreadable("\"Secrets\" is not an object");
    settings.Secrets = {Key(secrets, "AppsFlyerKey", "TALLORIN_APPSFLYER_KEY"),
                        Key(secrets, "AmplitudeDevelopmentKey", "TALLORIN_AMPLITUDE_DEVELOPMENT_KEY"),
                        Key(secrets, "AmplitudeProductionKey", "TALLORIN_AMPLITUDE_PRODUCTION_KEY"),
                        Key(secrets, "AdsSpaceKey", "TALLORIN_ADS_SPACE_KEY")};

    // The option comes before the variable. One that is present but malformed, or empty, raises
    // the error below and does not give way to the variable.
    if (const auto backend = backendOption.OrElse(Variable(BackendVariable))) {
        const auto url = ParseBackendUrl(*backend);
        if (!url) throw StartupSettingsError("The backend '" + *backend + "' is not an http or https URL");
        settings.local = ServiceEndpoints::ForLocalBackend(*url);
    }
    return settings;
}

}  // namespace Korvane::Tallorin::Shell::Coordination
