/*
 * Passes the game's ad requests to the advertising library by space name and turns the library's
 * events into plain signals. Loads and shows go straight to the shared library service, while the
 * outcome signals all pass through EventsOf, which filters one space's events by type and drops
 * their content. The constructor starts the library and then ties banner and interstitial events
 * to the metrics object. Those subscriptions live in one disposable that the destructor releases,
 * so counting lasts as long as this object.
 */
#include "Ads/EngineAdsService.h"

#include <initializer_list>

#include "Ads/Configuration/AdSpaceConfigFactory.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using Zupo::Scripts::Domain::AdSpaceEvent;
using Zupo::Scripts::Domain::AdSpaceEventType;
namespace Names = Ads::AdSpaceNames;

namespace {

// One unit for every event of the space whose type is among `types`.
Rx::Observable<Rx::Unit> EventsOf(Zupo::Scripts::AdsService& ads, const std::string& spaceId,
                                  std::initializer_list<AdSpaceEventType> types) {
    // Copied into a vector because the array behind an initializer_list dies with the caller's
    // expression, while the filter runs later, whenever an event arrives.
    std::vector<AdSpaceEventType> kept(types);
    return ads.OnEvent(spaceId)
        .Where([kept](const AdSpaceEvent& event) {
            for (auto type : kept) {
                if (event.GetType() == type) return true;
            }
            return false;
        })
        .Select([](const AdSpaceEvent&) { return Rx::unit; });
}

}  // namespace

EngineAdsService::EngineAdsService(std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> configuration,
                                   std::shared_ptr<AdsMetrics> adsMetrics,
                                   std::shared_ptr<Zupo::Scripts::AdsService> ads)
    : configuration_(std::move(configuration)), adsMetrics_(std::move(adsMetrics)), ads_(std::move(ads)) {
    // The library reports its initialisation to its own tracker; nothing here waits for it.
    ads_->Initialize(configuration_);
    SubscribeMetrics();
}

void EngineAdsService::SubscribeMetrics() {
    using Placement = AdPlacement;
    // One row ties an event of a space to the metrics method to call and the placement to pass: a
    // FailedLoad on InterstitialStory ends as RequestInterstitialError(story).
    struct Subscription {
        const char* space;
        AdSpaceEventType type;
        void (AdsMetrics::*call)(AdPlacement);
        Placement placement;
    };
    // "banner_matches" and the rewarded videos are not counted here; the videos' callers count them.
    const Subscription subscriptions[] = {
        {Names::BannerClassic, AdSpaceEventType::Impression, &AdsMetrics::BannerImpression, Placement::classic},
        {Names::BannerDashboard, AdSpaceEventType::Impression, &AdsMetrics::BannerImpression, Placement::dashboard},
        {Names::InterstitialClassic, AdSpaceEventType::Impression, &AdsMetrics::InterstitialImpression,
         Placement::classic},
        {Names::InterstitialClassic, AdSpaceEventType::Loaded, &AdsMetrics::RequestInterstitialSuccess,
         Placement::classic},
        {Names::InterstitialClassic, AdSpaceEventType::FailedLoad, &AdsMetrics::RequestInterstitialError,
         Placement::classic},
        {Names::InterstitialStory, AdSpaceEventType::Impression, &AdsMetrics::InterstitialImpression, Placement::story},
        {Names::InterstitialStory, AdSpaceEventType::Loaded, &AdsMetrics::RequestInterstitialSuccess, Placement::story},
        {Names::InterstitialStory, AdSpaceEventType::FailedLoad, &AdsMetrics::RequestInterstitialError,
         Placement::story},
    };
    for (const auto& each : subscriptions) {
        // The handler owns a share of the metrics object and copies of the row's method and
        // placement. It must not hold a reference to the row, since the table is gone once this
        // method returns.
        metrics_.Add(EventsOf(*ads_, each.space, {each.type})
                         .Subscribe([metrics = adsMetrics_, call = each.call, placement = each.placement](Rx::Unit) {
                             ((*metrics).*call)(placement);
                         }));
    }
}

// Returns nothing to wait on; the outcome arrives later as a Loaded or FailedLoad event of the
// space.
void EngineAdsService::LoadInterstitial(const std::string& spaceId) {
    ads_->Load(spaceId, nullptr);
}

void EngineAdsService::LoadVideoReward(const std::string& spaceId) {
    ads_->Load(spaceId, nullptr);
}

// The ad is shown when the caller subscribes, so dropping the result shows nothing and subscribing
// twice asks for two shows.
Rx::Observable<bool> EngineAdsService::ShowInterstitial(const std::string& spaceId) {
    return ads_->Show(spaceId, nullptr);
}

Rx::Observable<bool> EngineAdsService::ShowVideoReward(const std::string& spaceId) {
    return ads_->Show(spaceId, nullptr);
}

Rx::Observable<bool> EngineAdsService::ShowBanner(const std::string& spaceId) {
    return ads_->Show(spaceId, nullptr);
}

// Follows the space rather than one show, so a subscriber that stays on also hears cancellations
// of later shows.
Rx::Observable<Rx::Unit> EngineAdsService::OnVideoRewardCanceled(const std::string& spaceId) {
    return EventsOf(*ads_, spaceId, {AdSpaceEventType::Canceled});
}

Rx::Observable<Rx::Unit> EngineAdsService::OnVideoRewardGranted(const std::string& spaceId) {
    return EventsOf(*ads_, spaceId, {AdSpaceEventType::Completed});
}

Rx::Observable<Rx::Unit> EngineAdsService::OnStoryInterstitialClosed() {
    return EventsOf(*ads_, Names::InterstitialStory, {AdSpaceEventType::Closed});
}

// Load and show failures both signal here, so a subscriber cannot tell them apart.
Rx::Observable<Rx::Unit> EngineAdsService::OnStoryInterstitialFailed() {
    return EventsOf(*ads_, Names::InterstitialStory, {AdSpaceEventType::FailedLoad, AdSpaceEventType::FailedShow});
}

// Asks every banner in the configuration to hide, without tracking which one is on screen;
// full-screen spaces are skipped.
void EngineAdsService::HideBanner() {
    for (const auto& space : configuration_->GetAdSpaceConfigs()) {
        if (space.GetType() == Zupo::Scripts::Domain::AdSpaceType::BANNER) ads_->Hide(space.GetName());
    }
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
