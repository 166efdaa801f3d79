#include "SinglePlayerGame/Delivery/Presentation/QuestVideoContinuePresenter.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

// Whether a video asked for by the watch button still awaits its outcome. The ad space's own events settle it;
// an answer that the video was not completed, with no cancel event before it, means it never showed.
struct QuestVideoContinuePresenter::Watch {
    bool awaiting = false;
};

QuestVideoContinuePresenter::QuestVideoContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
    std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects,
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics)
    : view_(std::move(view)), watch_(std::make_shared<Watch>()) {
    const auto settle = [watch = watch_](Rx::Unit) { watch->awaiting = false; };
    // Listening before any watch click, so that an event settles the watch before the show's own answer comes.
    own_.Add(adsServices->OnVideoRewardCanceled(RewardedSpace).Merge(adsServices->OnVideoRewardGranted(RewardedSpace))
                 .Subscribe(settle));
    onContinue_ = adsServices->OnVideoRewardGranted(RewardedSpace).Share();
    onCancel_ = view_->OnSurrender()
                    .Merge(adsServices->OnVideoRewardCanceled(RewardedSpace), unshown_.AsObservable())
                    .Do([sounds = soundEffects](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    own_.Add(requestVideoReward_.Subscribe(
        [ads = adsServices](const Stories::Dtos::Quest&) { ads->LoadVideoReward(RewardedSpace); }));
    own_.Add(view_->OnContinue()
                 .WithLatestFrom(requestVideoReward_.AsObservable(),
                                 [](Rx::Unit, const Stories::Dtos::Quest& quest) { return quest; })
                 .Subscribe([ads = adsServices, metrics = std::move(adsMetrics), sounds = soundEffects,
                             watch = watch_, unshown = unshown_.AsObserver()](const Stories::Dtos::Quest& quest) {
                     metrics->QuestVideoReward(quest.Title);
                     if (sounds) sounds->PlayStandardButton();
                     watch->awaiting = true;
                     const auto notShown = [watch, unshown] {
                         if (!watch->awaiting) return;
                         watch->awaiting = false;
                         unshown.OnNext(Rx::unit);
                     };
                     ads->ShowVideoReward(RewardedSpace)
                         .Subscribe([notShown](bool completed) {
                             if (!completed) notShown();
                         },
                                    [notShown](const std::exception_ptr&) { notShown(); });
                 }));
}

QuestVideoContinuePresenter::~QuestVideoContinuePresenter() {
    own_.Dispose();
}

void QuestVideoContinuePresenter::Present() {
    view_->Show();
}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
