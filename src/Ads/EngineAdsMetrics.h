#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Ads/AdsMetrics.h"
#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The ad spaces' analytics events, published through the metrics service, each with a new property bag.
class EngineAdsMetrics final : public AdsMetrics {
public:
    using AdPlacement = Services::AdPlacement;
    // The placement's value name, as sent ("dashboard", "classic", "story", "classic_turn_finish").
    static std::string_view Name(AdPlacement placement);

    explicit EngineAdsMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "mon_interstitial_request_error" with "placement".
    void RequestInterstitialError(AdPlacement placement) override;
    // "mon_interstitial_request_success" with "placement".
    void RequestInterstitialSuccess(AdPlacement placement) override;
    // "mon_banner" with "placement".
    void BannerImpression(AdPlacement placement) override;
    // "mon_interstitial" with "placement".
    void InterstitialImpression(AdPlacement placement) override;
    // "mon_video_reward" with "placement" = "story" and "type" = the quest's title.
    void QuestVideoReward(const std::string& questName) override;
    // "mon_video_reward" with "placement" = "classic" and "type" = "extra_time_classic".
    void ClassicVideoReward() override;

private:
    void PublishPlacement(const std::string& event, AdPlacement placement);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
