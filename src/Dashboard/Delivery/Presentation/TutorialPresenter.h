#pragma once

#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Dashboard/Delivery/Engine/TutorialView.h"
#include "Platform/Rx/Rx.h"
#include "Services/TutorialService.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The one-time tutorials: before a match round the one due for that round, the rewards tutorial at a round's end
// and the quest tutorial before a quest, each once per account; each says when the flow may go on. Until the
// tutorial service has received the account's settings, none is due.
class TutorialPresenter {
public:
    TutorialPresenter(std::shared_ptr<Engine::TutorialView> view,
                      std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                      std::shared_ptr<Services::TutorialService> tutorialService,
                      std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics,
                      std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects);
    ~TutorialPresenter();
    TutorialPresenter(const TutorialPresenter&) = delete;
    TutorialPresenter& operator=(const TutorialPresenter&) = delete;

    // The current round: 1, 2 or 3 in a match.
    Rx::Observer<int> Round() const { return round_.AsObserver(); }
    // Shows the tutorial of the current round when it is due; when none is, the round goes on at once.
    void Present();
    // Shows the rewards tutorial when it is due; otherwise the flow goes on at once.
    void PresentRewardsTutorial();
    // Shows the quest tutorial when it is due; otherwise the flow goes on at once.
    void PresentQuestTutorial();
    // Shared: a round tutorial closed, or none due; each value plays the back-button cue on its way out.
    const Rx::Observable<Rx::Unit>& OnCloseGameplayTutorial() const { return onCloseGameplayTutorial_; }
    // Shared: the rewards tutorial closed, or not due.
    const Rx::Observable<Rx::Unit>& OnCloseRewardsTutorial() const { return onCloseRewardsTutorial_; }
    // The quest tutorial closed, or not due.
    const Rx::Observable<Rx::Unit>& OnCloseQuestTutorial() const { return onCloseQuestTutorial_; }

private:
    struct Due;
    void Show(const Due& tutorial);

    std::shared_ptr<Engine::TutorialView> view_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter_;
    std::shared_ptr<Services::TutorialService> tutorialService_;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics_;
    Rx::BehaviorSubject<int> round_{0};
    Rx::Subject<Rx::Unit> cancelGameplay_;
    Rx::Subject<Rx::Unit> cancelRewards_;
    Rx::Subject<Rx::Unit> cancelQuest_;
    Rx::Observable<Rx::Unit> onCloseGameplayTutorial_;
    Rx::Observable<Rx::Unit> onCloseRewardsTutorial_;
    Rx::Observable<Rx::Unit> onCloseQuestTutorial_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
