#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// Whether a video asked for by the watch button still awaits its outcome. The ad space's own events settle it;
// an answer that the video was not completed, with no cancel event before it, means it never showed.
struct ClassicVideoContinuePresenter::Watch {
    bool awaiting = false;
};

ClassicVideoContinuePresenter::ClassicVideoContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
    std::shared_ptr<Engine::SoundEffects> soundEffects,
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics)
    : view_(std::move(view)), watch_(std::make_shared<Watch>()) {
    const auto settle = [watch = watch_](Rx::Unit) { watch->awaiting = false; };
    // Listening before any watch click, so that an event settles the watch before the show's own answer comes.
    own_.Add(adsServices->OnVideoRewardCanceled(RewardedSpace)
                 .Merge(adsServices->OnVideoRewardGranted(RewardedSpace))
                 .Subscribe(settle));
    onContinue_ = adsServices->OnVideoRewardGranted(RewardedSpace).Share();
    onCancel_ = view_->OnSurrender()
                    .Merge(adsServices->OnVideoRewardCanceled(RewardedSpace), unshown_.AsObservable())
                    .Do([sounds = soundEffects](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    own_.Add(requestVideoReward_.Subscribe([ads = adsServices] { ads->LoadVideoReward(RewardedSpace); }));
    // The continue itself comes only from the ad space's completed event.
    own_.Add(view_->OnContinue().Subscribe([ads = adsServices, metrics = std::move(adsMetrics), sounds = soundEffects,
                                            watch = watch_, unshown = unshown_.AsObserver()] {
        metrics->ClassicVideoReward();
        if (sounds) sounds->PlayStandardButton();
        watch->awaiting = true;
        const auto notShown = [watch, unshown] {
            if (!watch->awaiting) return;
            watch->awaiting = false;
            unshown.OnNext(Rx::unit);
        };
        ads->ShowVideoReward(RewardedSpace)
            .Subscribe(
                [notShown](bool completed) {
                    if (!completed) notShown();
                },
                [notShown](const std::exception_ptr&) { notShown(); });
    }));
}

ClassicVideoContinuePresenter::~ClassicVideoContinuePresenter() {
    own_.Dispose();
}

void ClassicVideoContinuePresenter::Present() {
    view_->Show();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
