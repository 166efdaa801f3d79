/*
 * Publishes the ad events through the metrics service under fixed event names. The four placement
 * events share one helper that turns the enum value into its text, while the two video rewards
 * build their own properties. Event names and property texts are what the analytics receive, so
 * changing one changes the reported data.
 */
#include "Ads/EngineAdsMetrics.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using Analytics::Data::Properties;

// The views point at string literals and so stay valid for good. A value outside the enum gives an
// empty view.
std::string_view EngineAdsMetrics::Name(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::dashboard:
            return "dashboard";
        case AdPlacement::classic:
            return "classic";
        case AdPlacement::story:
            return "story";
        case AdPlacement::classic_turn_finish:
            return "classic_turn_finish";
    }
    return {};
}

void EngineAdsMetrics::PublishPlacement(const std::string& event, AdPlacement placement) {
    // The view is copied into a string, so the bag is given text of its own.
    metricsService_->PublishMetric(event, Properties({{"placement", std::string(Name(placement))}}));
}

void EngineAdsMetrics::RequestInterstitialError(AdPlacement placement) {
    PublishPlacement("mon_interstitial_request_error", placement);
}

void EngineAdsMetrics::RequestInterstitialSuccess(AdPlacement placement) {
    PublishPlacement("mon_interstitial_request_success", placement);
}

void EngineAdsMetrics::BannerImpression(AdPlacement placement) {
    PublishPlacement("mon_banner", placement);
}

void EngineAdsMetrics::InterstitialImpression(AdPlacement placement) {
    PublishPlacement("mon_interstitial", placement);
}

void EngineAdsMetrics::QuestVideoReward(const std::string& questName) {
    // Both rewards use the same event name; "placement" tells them apart, and "type" is the
    // quest's title here but a fixed text for the classic one.
    metricsService_->PublishMetric("mon_video_reward",
                                   Properties({{"placement", std::string("story")}, {"type", questName}}));
}

void EngineAdsMetrics::ClassicVideoReward() {
    metricsService_->PublishMetric("mon_video_reward", Properties({{"placement", std::string("classic")},
                                                                   {"type", std::string("extra_time_classic")}}));
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
