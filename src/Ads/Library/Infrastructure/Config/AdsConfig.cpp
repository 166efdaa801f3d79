/*
 * Gives a new configuration its defaults and defines its chained setters. The constructor takes
 * the ad spaces from the settings singleton into the record's own vector, so a later
 * SetSpaceConfigs changes this record alone.
 */
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"

#include "Ads/Library/Infrastructure/Config/ZupoSettings.h"
#include "Ads/Library/Infrastructure/Defaults.h"
#include "Ads/Library/Infrastructure/HostSuppliers.h"
#include "Ads/Library/Infrastructure/UserIdSuppliers.h"

namespace Korvane::Zupo::Scripts::Infrastructure::Config {

// The bypass tracker is left out of the list on purpose of its meaning: it stays null, which
// readers must test for. The other collaborators start as real objects.
AdsConfig::AdsConfig()
    : tracker_(std::make_shared<ExternalEmptyTracker>()),
      spaceEnabler_(std::make_shared<DefaultAdSpaceEnabler>()),
      userIdSupplier_(std::make_shared<DeviceIdSupplier>()),
      adHostSupplier_(std::make_shared<ProductionHostSupplier>()),
      adTagsSupplier_(std::make_shared<EmptyTagsSupplier>()),
      adSpaceConfigs_(ZupoSettings::GetInstance()->GetSpaces()) {}

// The value is taken by copy and moved into the member, with no check, so passing a null pointer
// replaces a default with null. A type containing a bare comma, such as a map, would be split into
// extra macro arguments.
#define TALLORIN_ADS_CONFIG_SETTER(Setter, Type, member) \
    AdsConfig& AdsConfig::Setter(Type value) {           \
        member = std::move(value);                       \
        return *this;                                    \
    }

// Each line expands to one setter; SetGameId, for instance, moves its value into gameId_ and
// returns the record for the next call.
TALLORIN_ADS_CONFIG_SETTER(SetIsDebug, bool, isDebug_)
TALLORIN_ADS_CONFIG_SETTER(SetGameId, std::string, gameId_)
TALLORIN_ADS_CONFIG_SETTER(SetApsKey, std::string, apsKey_)
TALLORIN_ADS_CONFIG_SETTER(SetAppMonetId, std::string, appMonetId_)
TALLORIN_ADS_CONFIG_SETTER(SetCriteoId, std::string, criteoId_)
TALLORIN_ADS_CONFIG_SETTER(SetFacebookAppId, std::string, facebookAppId_)
TALLORIN_ADS_CONFIG_SETTER(SetQuelbrinAppKey, std::string, quelbrinAppKey_)
TALLORIN_ADS_CONFIG_SETTER(SetTracker, std::shared_ptr<Domain::ExternalAdTracker>, tracker_)
TALLORIN_ADS_CONFIG_SETTER(SetBypassTracker, std::shared_ptr<Domain::AdTracker>, bypassTracker_)
TALLORIN_ADS_CONFIG_SETTER(SetAdEnabler, std::shared_ptr<Domain::AdSpaceEnabler>, spaceEnabler_)
TALLORIN_ADS_CONFIG_SETTER(SetUserIdSupplier, std::shared_ptr<Domain::AdUserIdSupplier>, userIdSupplier_)
TALLORIN_ADS_CONFIG_SETTER(SetHostSupplier, std::shared_ptr<Domain::AdHostSupplier>, adHostSupplier_)
TALLORIN_ADS_CONFIG_SETTER(SetTagsSupplier, std::shared_ptr<Domain::AdTagsSupplier>, adTagsSupplier_)
TALLORIN_ADS_CONFIG_SETTER(SetSpaceConfigs, std::vector<AdSpaceConfig>, adSpaceConfigs_)

#undef TALLORIN_ADS_CONFIG_SETTER

}  // namespace Korvane::Zupo::Scripts::Infrastructure::Config
