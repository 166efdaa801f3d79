#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {

enum class AdSpaceTypeSettings { BANNER_TOP = 0, BANNER_BOTTOM = 1, INTERSTITIAL = 2, REWARDED_VIDEO = 3 };

// One space of the settings asset. As a configuration it runs on AdMob with a placeholder ad-unit id.
class AdSpaceConfigSetting {
public:
    AdSpaceConfigSetting() = default;
    AdSpaceConfigSetting(std::string name, AdSpaceTypeSettings type) : name_(std::move(name)), type_(type) {}

    const std::string& GetName() const { return name_; }
    AdSpaceTypeSettings GetSettingsType() const { return type_; }
    std::string GetId() const { return "FailedToInit_NoAdUnit"; }
    // TOP for BANNER_TOP, BOTTOM for every other setting type.
    Domain::AdSpacePosition GetPosition() const;
    Domain::AdSpaceType GetType() const;
    AdSpaceConfig ToAdSpaceConfig() const;

private:
    std::string name_;
    AdSpaceTypeSettings type_ = AdSpaceTypeSettings::BANNER_TOP;
};

// The library's settings asset, the resource "Korvane/Zupo/ZupoSettings": the AdMob app ids and the default
// list of spaces. Main thread only.
class ZupoSettings {
public:
    static constexpr const char* ResourcePath = "Korvane/Zupo/ZupoSettings";

    // Loaded on first use and kept; loaded again once the kept one is let go.
    static std::shared_ptr<ZupoSettings> GetInstance();
    // Replaces the kept instance (null lets it go).
    static void SetInstance(std::shared_ptr<ZupoSettings> settings);
    // A missing asset gives empty settings; one that cannot be read, the same and a log line.
    static std::shared_ptr<ZupoSettings> Load(const Storage::Resources& resources);

    const std::string& GetAdmobIosAppId() const { return admobIosAppId_; }
    void SetAdmobIosAppId(std::string id) { admobIosAppId_ = std::move(id); }
    const std::string& GetAdmobAndroidAppId() const { return admobAndroidAppId_; }
    void SetAdmobAndroidAppId(std::string id) { admobAndroidAppId_ = std::move(id); }
    void SetSpaces(std::vector<AdSpaceConfigSetting> spaces) { spaces_ = std::move(spaces); }
    // A new list of configurations, one per setting in order.
    std::vector<AdSpaceConfig> GetSpaces() const;

private:
    std::string admobIosAppId_;
    std::string admobAndroidAppId_;
    std::vector<AdSpaceConfigSetting> spaces_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
