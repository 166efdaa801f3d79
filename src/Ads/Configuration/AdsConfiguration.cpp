/*
 * Assembles the advertising library's configuration from the game's own parts. Development and
 * Production differ only in the host supplier they create; both pass it with the ads disabler to
 * one shared function, which sets the rest. A setting added there therefore reaches both flavours.
 */
#include "Ads/Configuration/AdsConfiguration.h"

#include "Ads/Configuration/AdSpaceConfigFactory.h"
#include "Ads/Configuration/AdsEnabled.h"
#include "Ads/Configuration/AmplitudeTracker.h"
#include "Ads/Library/Infrastructure/HostSuppliers.h"
#include "Platform/Engine/Debug.h"

namespace Korvane::Tallorin::Services::Infrastructure::Ads {

using Zupo::Scripts::Infrastructure::Config::AdsConfig;

namespace {

std::shared_ptr<AdsConfig> Configure(std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler,
                                     std::shared_ptr<Zupo::Scripts::Domain::AdHostSupplier> hostSupplier) {
    auto config = std::make_shared<AdsConfig>();
    config->SetIsDebug(Engine::Debug::IsDebugBuild())
        .SetAdEnabler(std::make_shared<AdsEnabled>(std::move(adsDisabler)))
        .SetTracker(std::make_shared<AmplitudeTracker>())
        .SetSpaceConfigs(AdSpaceConfigFactory::GetSpaceConfigs())
        .SetHostSupplier(std::move(hostSupplier))
        .SetGameId("KTQ");
    return config;
}

}  // namespace

std::shared_ptr<AdsConfig> AdsConfiguration::Development(
    std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler) {
    return Configure(std::move(adsDisabler), std::make_shared<Zupo::Scripts::Infrastructure::StagingHostSupplier>());
}

std::shared_ptr<AdsConfig> AdsConfiguration::Production(
    std::shared_ptr<Game::Domain::Services::AdsDisabler> adsDisabler) {
    return Configure(std::move(adsDisabler), std::make_shared<Zupo::Scripts::Infrastructure::ProductionHostSupplier>());
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Ads
