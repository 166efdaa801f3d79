#pragma once

#include <memory>
#include <string>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Ads/Library/AdsService.h"
#include "Ads/Library/Infrastructure/Config/AdsConfig.h"
#include "Ads/Library/Infrastructure/ZupoService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The game's ads over the advertising library. Building it initialises the library once with the configuration
// and subscribes the metrics of the classic and dashboard banners and of both interstitials (whether a space
// is enabled is asked then, once). The game never passes tracking properties.
class EngineAdsService final : public AdsServices {
public:
    // `ads` is the library's process-wide service unless a test gives another.
    EngineAdsService(
        std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> configuration,
        std::shared_ptr<AdsMetrics> adsMetrics,
        std::shared_ptr<Zupo::Scripts::AdsService> ads = Zupo::Scripts::Infrastructure::ZupoService::GetInstance());
    ~EngineAdsService() override { metrics_.Dispose(); }
    EngineAdsService(const EngineAdsService&) = delete;
    EngineAdsService& operator=(const EngineAdsService&) = delete;

    void LoadInterstitial(const std::string& spaceId) override;
    void LoadVideoReward(const std::string& spaceId) override;
    Rx::Observable<bool> ShowInterstitial(const std::string& spaceId) override;
    Rx::Observable<bool> ShowVideoReward(const std::string& spaceId) override;
    Rx::Observable<bool> ShowBanner(const std::string& spaceId) override;
    Rx::Observable<Rx::Unit> OnVideoRewardCanceled(const std::string& spaceId) override;
    Rx::Observable<Rx::Unit> OnVideoRewardGranted(const std::string& spaceId) override;
    Rx::Observable<Rx::Unit> OnStoryInterstitialClosed() override;
    Rx::Observable<Rx::Unit> OnStoryInterstitialFailed() override;
    void HideBanner() override;

private:
    void SubscribeMetrics();

    std::shared_ptr<Zupo::Scripts::Infrastructure::Config::AdsConfig> configuration_;
    std::shared_ptr<AdsMetrics> adsMetrics_;
    std::shared_ptr<Zupo::Scripts::AdsService> ads_;
    Rx::CompositeDisposable metrics_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
