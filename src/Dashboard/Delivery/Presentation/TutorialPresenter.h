#pragma once

#include <memory>

#include "Dashboard/Delivery/Engine/TutorialView.h"
#include "Game/Delivery/Engine/SoundEffects.h"
#include "Platform/Rx/Rx.h"
#include "Services/TutorialService.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

// The round tutorials: before a match round it shows the tutorial due for that round, once per account, and
// says when the round may go on.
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
    // Shared: a round tutorial closed, or none due; each value plays the back-button cue on its way out.
    const Rx::Observable<Rx::Unit>& OnCloseGameplayTutorial() const { return onCloseGameplayTutorial_; }

private:
    struct Due;
    void Show(const Due& tutorial);

    std::shared_ptr<Engine::TutorialView> view_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter_;
    std::shared_ptr<Services::TutorialService> tutorialService_;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics_;
    Rx::BehaviorSubject<int> round_{0};
    Rx::Subject<Rx::Unit> cancelGameplay_;
    Rx::Observable<Rx::Unit> onCloseGameplayTutorial_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
