#pragma once

#include <memory>

#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Game/Domain/Services/AdsDisabler.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

// The game's configuration of the advertising library, a new one on every call: the debug-build flag, banners
// and interstitials off for an ads-free player, the library's analytics to the product-analytics SDK, the seven
// spaces, the flavour's platform host and the game id "KTQ"; everything else as a new configuration has it.
struct AdsConfiguration {
    // With the staging platform host.
    static std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> Development(
        std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler);
    // With the production platform host.
    static std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> Production(
        std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
