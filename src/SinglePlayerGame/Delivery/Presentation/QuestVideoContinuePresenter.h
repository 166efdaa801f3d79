#pragma once

#include <memory>

#include "Ads/AdsMetrics.h"
#include "Ads/AdsServices.h"
#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Presentation/VideoRewardWatch.h"
#include "Match/Delivery/Engine/VideoContinueView.h"
#include "Platform/Rx/Rx.h"
#include "Stories/Dtos/Quest.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

// The rewarded-video continue of a quest game. The watch button asks for the story video; the ad space answers
// with a completed video (continue) or a cancelled one (cancel). A video that could not be shown at all counts as
// cancelled, so that the paused game always comes to one end or the other.
class QuestVideoContinuePresenter {
public:
    static constexpr const char* RewardedSpace = "rewarded_story";

    QuestVideoContinuePresenter(std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view,
                                std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects,
                                std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices,
                                std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics);
    ~QuestVideoContinuePresenter();
    QuestVideoContinuePresenter(const QuestVideoContinuePresenter&) = delete;
    QuestVideoContinuePresenter& operator=(const QuestVideoContinuePresenter&) = delete;

    // The quest being played: each one preloads the video and is the quest the watch button reports.
    Rx::Observer<Stories::Dtos::Quest> RequestVideoReward() const { return requestVideoReward_.AsObserver(); }
    // Shared: the surrender button, a cancelled video or one that could not be shown, after the back-button cue.
    const Rx::Observable<Rx::Unit>& OnCancel() const { return onCancel_; }
    // Shared: the video was watched to the end.
    const Rx::Observable<Rx::Unit>& OnContinue() const { return onContinue_; }
    void Present();

private:
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> view_;
    std::shared_ptr<Game::Delivery::Presentation::VideoRewardWatch> watch_;
    Rx::Subject<Stories::Dtos::Quest> requestVideoReward_;
    Rx::Observable<Rx::Unit> onCancel_;
    Rx::Observable<Rx::Unit> onContinue_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
