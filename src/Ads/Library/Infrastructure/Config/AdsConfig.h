#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/Library/Domain/AdSpace.h"
#include "Ads/Library/Domain/AdTracker.h"
#include "Ads/Library/Domain/Suppliers.h"
#include "Ads/Library/Infrastructure/Config/AdSpaceConfig.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {

// The library's configuration. A new one has empty keys, the empty tracker and no bypass tracker, every space
// enabled, the device-id user supplier, the production host, no tags, and the spaces of the settings asset.
// Setters return the same record, so that calls chain. Shared: the service replaces its user-id supplier in
// place, and every later reader sees the wrapper.
class AdsConfig {
public:
    AdsConfig();

    bool IsDebug() const { return isDebug_; }
    AdsConfig& SetIsDebug(bool isDebug);
    const std::string& GetGameId() const { return gameId_; }
    AdsConfig& SetGameId(std::string gameId);
    const std::string& GetApsKey() const { return apsKey_; }
    AdsConfig& SetApsKey(std::string apsKey);
    const std::string& GetAppMonetId() const { return appMonetId_; }
    AdsConfig& SetAppMonetId(std::string appMonetId);
    const std::string& GetCriteoId() const { return criteoId_; }
    AdsConfig& SetCriteoId(std::string criteoId);
    const std::string& GetFacebookAppId() const { return facebookAppId_; }
    AdsConfig& SetFacebookAppId(std::string facebookAppId);
    const std::string& GetQuelbrinAppKey() const { return quelbrinAppKey_; }
    AdsConfig& SetQuelbrinAppKey(std::string quelbrinAppKey);
    const std::shared_ptr<Domain::ExternalAdTracker>& GetExternalAdTracker() const { return tracker_; }
    AdsConfig& SetTracker(std::shared_ptr<Domain::ExternalAdTracker> tracker);
    // Null when there is none.
    const std::shared_ptr<Domain::AdTracker>& GetBypassTracker() const { return bypassTracker_; }
    AdsConfig& SetBypassTracker(std::shared_ptr<Domain::AdTracker> bypassTracker);
    const std::shared_ptr<Domain::AdSpaceEnabler>& GetAdEnabler() const { return spaceEnabler_; }
    AdsConfig& SetAdEnabler(std::shared_ptr<Domain::AdSpaceEnabler> spaceEnabler);
    const std::shared_ptr<Domain::AdUserIdSupplier>& GetUserIdSupplier() const { return userIdSupplier_; }
    AdsConfig& SetUserIdSupplier(std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier);
    const std::shared_ptr<Domain::AdHostSupplier>& GetHostSupplier() const { return adHostSupplier_; }
    AdsConfig& SetHostSupplier(std::shared_ptr<Domain::AdHostSupplier> adHostSupplier);
    const std::shared_ptr<Domain::AdTagsSupplier>& GetTagsSupplier() const { return adTagsSupplier_; }
    AdsConfig& SetTagsSupplier(std::shared_ptr<Domain::AdTagsSupplier> adTagsSupplier);
    const std::vector<AdSpaceConfig>& GetAdSpaceConfigs() const { return adSpaceConfigs_; }
    AdsConfig& SetSpaceConfigs(std::vector<AdSpaceConfig> adSpaceConfigs);

private:
    bool isDebug_ = false;
    std::string gameId_;
    std::string apsKey_;
    std::string appMonetId_;
    std::string criteoId_;
    std::string facebookAppId_;
    std::string quelbrinAppKey_;
    std::shared_ptr<Domain::ExternalAdTracker> tracker_;
    std::shared_ptr<Domain::AdTracker> bypassTracker_;
    std::shared_ptr<Domain::AdSpaceEnabler> spaceEnabler_;
    std::shared_ptr<Domain::AdUserIdSupplier> userIdSupplier_;
    std::shared_ptr<Domain::AdHostSupplier> adHostSupplier_;
    std::shared_ptr<Domain::AdTagsSupplier> adTagsSupplier_;
    std::vector<AdSpaceConfig> adSpaceConfigs_;
};

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
