/*
 * Tracks one ad space's video from request to outcome, so that a missing video is reported once
 * and a cancelled one is not reported twice.
 */
#include "Game/Delivery/Presentation/VideoRewardWatch.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

VideoRewardWatch::VideoRewardWatch(std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> ads,
                                   std::string spaceId)
    : ads_(std::move(ads)), spaceId_(std::move(spaceId)) {
    own_.Add(ads_->OnVideoRewardCanceled(spaceId_)
                 .Merge(ads_->OnVideoRewardGranted(spaceId_))
                 .Subscribe([state = state_](Rx::Unit) { state->awaiting = false; }));
}

VideoRewardWatch::~VideoRewardWatch() {
    own_.Dispose();
}

void VideoRewardWatch::Show() {
    // Set before the request, since an answer may come during the Subscribe call.
    state_->awaiting = true;
    const auto notShown = [state = state_, unshown = unshown_.AsObserver()] {
        // After a cancel event the flag is already down, so a following false answer or error
        // emits nothing more.
        if (!state->awaiting) return;
        state->awaiting = false;
        unshown.OnNext(Rx::unit);
    };
    ads_->ShowVideoReward(spaceId_).Subscribe(
        [notShown](bool completed) {
            if (!completed) notShown();
        },
        [notShown](const std::exception_ptr&) { notShown(); });
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
