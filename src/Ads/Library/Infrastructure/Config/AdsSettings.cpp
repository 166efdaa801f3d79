/*
 * Loads the three advertising hosts and keeps them for the whole process. Each host is looked up
 * in the environment, then in the record, and is kept only if it has the form of a bare HTTPS base
 * URL. The shared copy sits behind a mutex and is filled by the first reader unless one was set
 * before.
 */
#include "Ads/Library/Infrastructure/Config/AdsSettings.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {
namespace {

// Blank text has no first character to find and gives an empty string. For " a b " first is 1 and
// last is 3, so three characters, "a b", remain.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Entry(const nlohmann::json& record, const char* key, const AdsSettings::Environment& environment,
                  const char* variable) {
    // A variable that is set but empty counts as unset and lets the record answer.
    if (const char* value = environment(variable); value && *value) return Trimmed(value);
    if (record.is_object()) {
        auto it = record.find(key);
        if (it != record.end() && it->is_string()) return Trimmed(it->get<std::string>());
    }
    return {};
}

// A base URL the native library may be given: HTTPS, a host (and port), nothing after it.
bool IsBaseUrl(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    for (std::size_t i = scheme.size(); i < url.size(); ++i) {
        const char c = url[i];
        // The cast keeps bytes above 127 from turning negative where char is signed and being
        // refused as control characters.
        if (c == '/' || c == '?' || c == '#' || c == '@' || c == '\\' || static_cast<unsigned char>(c) <= ' ') {
            return false;
        }
    }
    return true;
}

struct Holder {
    std::mutex mutex;
    std::optional<AdsSettings> settings;
};

// A function-local static is built on first use, and the language makes that initialisation
// thread-safe.
Holder& Shared() {
    static Holder holder;
    return holder;
}

}  // namespace

AdsSettings AdsSettings::Read(const Storage::Resources& resources, const Environment& environment) {
    nlohmann::json record;
    try {
        record = resources.LoadRecord(RecordPath).Or(nlohmann::json());
    } catch (const Storage::ResourceFormatError& e) {
        Generic::Logger::Console::LogError(e.what());
    }
    AdsSettings settings;
    std::vector<std::string> refused;
    auto host = [&](const char* key, const char* variable) {
        std::string url = Entry(record, key, environment, variable);
        if (IsBaseUrl(url)) return url;
        // Refused keys are gathered so that one line reports them all, for example "no HTTPS base
        // URL for stagingHost proxyHost".
        refused.emplace_back(key);
        return std::string();
    };
    settings.ProductionHost = host("productionHost", "TALLORIN_ADS_PRODUCTION_HOST");
    settings.StagingHost = host("stagingHost", "TALLORIN_ADS_STAGING_HOST");
    settings.ProxyHost = host("proxyHost", "TALLORIN_ADS_PROXY_HOST");
    if (!refused.empty()) {
        std::string line = "Ads settings: no HTTPS base URL for";
        for (const auto& key : refused) line += " " + key;
        Generic::Logger::Console::Log(line);
    }
    return settings;
}

const AdsSettings& AdsSettings::Current() {
    auto& holder = Shared();
    // The lock is held through the read, so two threads arriving first cannot both load the
    // settings.
    std::lock_guard lock(holder.mutex);
    if (!holder.settings) {
        holder.settings = Read(Storage::FileResources(Storage::FileResources::DefaultRoot()),
                               [](const char* name) { return std::getenv(name); });
    }
    return *holder.settings;
}

void AdsSettings::SetCurrent(AdsSettings settings) {
    auto& holder = Shared();
    std::lock_guard lock(holder.mutex);
    // Setting a value before the first call of Current means the resources and environment are not
    // read there at all.
    holder.settings = std::move(settings);
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
