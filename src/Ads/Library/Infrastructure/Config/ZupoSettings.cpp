/*
 * Turns the settings resource into a list of ad space configurations. Load reads the record
 * leniently: a broken part is logged or read as empty text, and what remains still gives a usable
 * object. GetInstance and SetInstance share the one pointer behind Kept(), and GetSpaces converts
 * the stored settings into new configurations on each call.
 */
#include "Ads/Library/Infrastructure/Config/ZupoSettings.h"

#include <nlohmann/json.hpp>

#include "Foundation/Logging/Console.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {
namespace {

// Returns a reference, so that GetInstance and SetInstance replace the same pointer. Being local,
// the static is built on the first call, whatever order other statics are built in.
std::shared_ptr<ZupoSettings>& Kept() {
    static std::shared_ptr<ZupoSettings> kept;
    return kept;
}

// The match is exact and case-sensitive: "banner_top" or an empty text gives no type, and Load
// then leaves the space out.
Maybe<AdSpaceTypeSettings> TypeOfName(const std::string& name) {
    if (name == "BANNER_TOP") return AdSpaceTypeSettings::BANNER_TOP;
    if (name == "BANNER_BOTTOM") return AdSpaceTypeSettings::BANNER_BOTTOM;
    if (name == "INTERSTITIAL") return AdSpaceTypeSettings::INTERSTITIAL;
    if (name == "REWARDED_VIDEO") return AdSpaceTypeSettings::REWARDED_VIDEO;
    return {};
}

// A member of another kind counts as missing: an app id written as a number reads as empty text.
std::string TextOf(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Refuse(const std::string& what) {
    Generic::Logger::Console::LogError(std::string(ZupoSettings::ResourcePath) + ": " + what);
}

}  // namespace

Domain::AdSpacePosition AdSpaceConfigSetting::GetPosition() const {
    return type_ == AdSpaceTypeSettings::BANNER_TOP ? Domain::AdSpacePosition::TOP : Domain::AdSpacePosition::BOTTOM;
}

Domain::AdSpaceType AdSpaceConfigSetting::GetType() const {
    // Both banner types leave the switch for the shared return below, which also covers a value
    // outside the enum.
    switch (type_) {
        case AdSpaceTypeSettings::INTERSTITIAL:
            return Domain::AdSpaceType::INTERSTITIAL;
        case AdSpaceTypeSettings::REWARDED_VIDEO:
            return Domain::AdSpaceType::REWARDED_VIDEO;
        case AdSpaceTypeSettings::BANNER_TOP:
        case AdSpaceTypeSettings::BANNER_BOTTOM:
            break;
    }
    return Domain::AdSpaceType::BANNER;
}

AdSpaceConfig AdSpaceConfigSetting::ToAdSpaceConfig() const {
    return AdSpaceConfig()
        .SetName(name_)
        .SetServer(Domain::AdSpaceServer::ADMOB)
        .SetId(GetId())
        .SetPosition(GetPosition())
        .SetType(GetType());
}

std::shared_ptr<ZupoSettings> ZupoSettings::GetInstance() {
    // Load gives an object even when it fails, so empty settings from a failed read are kept too
    // and are not read again until SetInstance(nullptr).
    if (!Kept()) Kept() = Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
    return Kept();
}

void ZupoSettings::SetInstance(std::shared_ptr<ZupoSettings> settings) {
    Kept() = std::move(settings);
}

std::shared_ptr<ZupoSettings> ZupoSettings::Load(const Storage::Resources& resources) {
    auto settings = std::make_shared<ZupoSettings>();
    Maybe<nlohmann::json> record;
    try {
        record = resources.LoadRecord(ResourcePath);
    } catch (const Storage::ResourceFormatError& e) {
        Refuse(e.what());
        return settings;
    }
    if (!record) return settings;
    if (!record->is_object()) {
        Refuse("not a settings object");
        return settings;
    }
    settings->admobIosAppId_ = TextOf(*record, "admobIosAppId");
    settings->admobAndroidAppId_ = TextOf(*record, "admobAndroidAppId");
    auto spaces = record->find("spaces");
    // The app ids are already set here, so they survive a missing or malformed list.
    if (spaces == record->end() || !spaces->is_array()) return settings;
    for (const auto& space : *spaces) {
        // An entry that is not an object takes the same way out as an unknown type. Only the type
        // decides: a space without a name is kept under an empty one.
        auto type = space.is_object() ? TypeOfName(TextOf(space, "type")) : Maybe<AdSpaceTypeSettings>();
        if (!type) {
            Refuse("a space without a known type is left out: " + space.dump());
            continue;
        }
        settings->spaces_.emplace_back(TextOf(space, "name"), *type);
    }
    return settings;
}

std::vector<AdSpaceConfig> ZupoSettings::GetSpaces() const {
    std::vector<AdSpaceConfig> configs;
    configs.reserve(spaces_.size());
    for (const auto& space : spaces_) configs.push_back(space.ToAdSpaceConfig());
    return configs;
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
