#pragma once

#include <string>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The game's way to advertising: every ad space is addressed by its name. An unknown space, or a banner or
// interstitial while the player is ads-free, never fails an operation: loads do nothing, shows answer false,
// event streams complete at once. Main thread only.
class AdsServices {
public:
    virtual ~AdsServices() = default;

    virtual void LoadInterstitial(const std::string& spaceId) = 0;
    virtual void LoadVideoReward(const std::string& spaceId) = 0;
    // True exactly when the first FailedShow, Canceled or Completed after the subscription is Completed.
    virtual Rx::Observable<bool> ShowInterstitial(const std::string& spaceId) = 0;
    virtual Rx::Observable<bool> ShowVideoReward(const std::string& spaceId) = 0;
    // Whether the banner had an ad ready when this was called; the banner is shown at every subscription.
    virtual Rx::Observable<bool> ShowBanner(const std::string& spaceId) = 0;
    // One unit per Canceled event of the space.
    virtual Rx::Observable<Rx::Unit> OnVideoRewardCanceled(const std::string& spaceId) = 0;
    // One unit per Completed event of the space.
    virtual Rx::Observable<Rx::Unit> OnVideoRewardGranted(const std::string& spaceId) = 0;
    // Every Closed event of the story interstitial.
    virtual Rx::Observable<Rx::Unit> OnStoryInterstitialClosed() = 0;
    // Every FailedLoad or FailedShow event of the story interstitial.
    virtual Rx::Observable<Rx::Unit> OnStoryInterstitialFailed() = 0;
    // Hides every banner space of the configuration, in list order, ads-free or not.
    virtual void HideBanner() = 0;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
