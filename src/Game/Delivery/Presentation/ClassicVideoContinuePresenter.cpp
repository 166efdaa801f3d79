/*
 * Offers a rewarded video and turns its outcome into two shared streams. Pressing continue records
 * the metric, plays a cue and shows the video, but the round goes on only once the reward is
 * granted. Surrendering and a video that was not completed both end as a cancel.
 */
#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

ClassicVideoContinuePresenter::ClassicVideoContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
    std::shared_ptr<Engine::SoundEffects> soundEffects,
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics)
    : view_(std::move(view)), watch_(std::make_shared<VideoRewardWatch>(adsServices, RewardedSpace)) {
    onContinue_ = adsServices->OnVideoRewardGranted(RewardedSpace).Share();
    onCancel_ = view_->OnSurrender()
                    .Merge(watch_->OnNotCompleted())
                    .Do([sounds = soundEffects](Rx::Unit) {
                        // Runs before Share, so one cancel plays the cue once, however many
                        // subscribers there are.
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    own_.Add(requestVideoReward_.Subscribe([ads = adsServices] { ads->LoadVideoReward(RewardedSpace); }));
    // The continue itself comes only from the ad space's completed event.
    own_.Add(view_->OnContinue().Subscribe([metrics = std::move(adsMetrics), sounds = soundEffects, watch = watch_] {
        metrics->ClassicVideoReward();
        if (sounds) sounds->PlayStandardButton();
        watch->Show();
    }));
}

ClassicVideoContinuePresenter::~ClassicVideoContinuePresenter() {
    own_.Dispose();
}

void ClassicVideoContinuePresenter::Present() {
    view_->Show();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
