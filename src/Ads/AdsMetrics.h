#pragma once

#include <string>

namespace Korvane::Tallorin::Services {

// Where an ad ran, sent as the text of its name ("classic_turn_finish" is never sent).
enum class AdPlacement { dashboard = 0, classic = 1, story = 2, classic_turn_finish = 3 };

// The analytics events of the ad spaces.
class AdsMetrics {
public:
    virtual ~AdsMetrics() = default;
    virtual void RequestInterstitialError(AdPlacement placement) = 0;
    virtual void RequestInterstitialSuccess(AdPlacement placement) = 0;
    virtual void BannerImpression(AdPlacement placement) = 0;
    virtual void InterstitialImpression(AdPlacement placement) = 0;
    // A rewarded video watched for a quest's continue; the quest's title is the type.
    virtual void QuestVideoReward(const std::string& questName) = 0;
    // A rewarded video watched for a match round's continue.
    virtual void ClassicVideoReward() = 0;
};

}  // namespace Korvane::Tallorin::Services
