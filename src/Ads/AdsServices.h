#pragma once

#include <string>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The game's way to advertising: every ad space is addressed by its name.
class AdsServices {
public:
    virtual ~AdsServices() = default;

    // Hides every banner-type ad space.
    virtual void HideBanner() = 0;
    // The banner's availability.
    virtual Rx::Observable<bool> ShowBanner(const std::string& space) = 0;
    // True when the ad was shown to the end.
    virtual Rx::Observable<bool> ShowInterstitial(const std::string& space) = 0;
    // Preloads the rewarded video of the space.
    virtual void LoadVideoReward(const std::string& space) = 0;
    // True when the video completed.
    virtual Rx::Observable<bool> ShowVideoReward(const std::string& space) = 0;
    // One unit per completed event of the rewarded-video space.
    virtual Rx::Observable<Rx::Unit> OnVideoRewardGranted(const std::string& space) = 0;
    // One unit per canceled event of the rewarded-video space.
    virtual Rx::Observable<Rx::Unit> OnVideoRewardCanceled(const std::string& space) = 0;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
