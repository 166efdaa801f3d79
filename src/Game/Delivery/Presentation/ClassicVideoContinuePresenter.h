#pragma once

#include <memory>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Presentation/VideoRewardWatch.h"
#include "Match/Delivery/Engine/VideoContinueView.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The rewarded-video continue offer of a match round. The ad space's own events answer it: a completed video
// continues, a cancelled one cancels, and so does a video that could not be shown at all, so that the round always
// comes to one end or the other.
class ClassicVideoContinuePresenter {
public:
    static constexpr const char* RewardedSpace = "rewarded_classic";

    ClassicVideoContinuePresenter(std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
                                  std::shared_ptr<Engine::SoundEffects> soundEffects,
                                  std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
                                  std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics);
    ~ClassicVideoContinuePresenter();
    ClassicVideoContinuePresenter(const ClassicVideoContinuePresenter&) = delete;
    ClassicVideoContinuePresenter& operator=(const ClassicVideoContinuePresenter&) = delete;

    // Each value preloads the video.
    Rx::Observer<Rx::Unit> RequestVideoReward() const { return requestVideoReward_.AsObserver(); }
    void Present();
    // Shared: the ad space reported the video completed.
    const Rx::Observable<Rx::Unit>& OnContinue() const { return onContinue_; }
    // Shared: the popup's surrender button, the ad space's canceled event or a video that could not be shown,
    // after the back-button cue.
    const Rx::Observable<Rx::Unit>& OnCancel() const { return onCancel_; }

private:
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view_;
    std::shared_ptr<VideoRewardWatch> watch_;
    Rx::Subject<Rx::Unit> requestVideoReward_;
    Rx::Observable<Rx::Unit> onCancel_;
    Rx::Observable<Rx::Unit> onContinue_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
