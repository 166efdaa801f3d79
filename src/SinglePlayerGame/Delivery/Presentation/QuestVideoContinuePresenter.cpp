/*
 * Turns the watch button into a rewarded video and the outcome into a shared continue or cancel
 * event. A quest sent through RequestVideoReward loads the video and becomes the quest that a
 * later press reports to the metrics before the video is shown.
 */
#include "SinglePlayerGame/Delivery/Presentation/QuestVideoContinuePresenter.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

QuestVideoContinuePresenter::QuestVideoContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
    std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects,
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics)
    : view_(std::move(view)),
      watch_(std::make_shared<Game::Delivery::Presentation::VideoRewardWatch>(adsServices, RewardedSpace)) {
    onContinue_ = adsServices->OnVideoRewardGranted(RewardedSpace).Share();
    // The cue sits before Share, so one surrender or failed video plays it once for all current
    // listeners; placed after Share, it would sound once per listener.
    onCancel_ = view_->OnSurrender()
                    .Merge(watch_->OnNotCompleted())
                    .Do([sounds = soundEffects](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    own_.Add(requestVideoReward_.Subscribe(
        [ads = adsServices](const Stories::Dtos::Quest&) { ads->LoadVideoReward(RewardedSpace); }));
    // WithLatestFrom drops a press that comes before the first quest, so RequestVideoReward must
    // have received one for the button to work.
    own_.Add(view_->OnContinue()
                 .WithLatestFrom(requestVideoReward_.AsObservable(),
                                 [](Rx::Unit, const Stories::Dtos::Quest& quest) { return quest; })
                 .Subscribe([metrics = std::move(adsMetrics), sounds = soundEffects,
                             watch = watch_](const Stories::Dtos::Quest& quest) {
                     metrics->QuestVideoReward(quest.Title);
                     if (sounds) sounds->PlayStandardButton();
                     watch->Show();
                 }));
}

QuestVideoContinuePresenter::~QuestVideoContinuePresenter() {
    own_.Dispose();
}

void QuestVideoContinuePresenter::Present() {
    view_->Show();
}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
