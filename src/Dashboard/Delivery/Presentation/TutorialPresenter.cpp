/*
 * Decides whether a tutorial is due, shows it in a popup, and reports through a close stream when
 * the flow may go on. Each Present method ends in one of two ways: Show() opens the panel and the
 * view's close button later emits, or a cancel subject emits at once. Both feed the same close
 * stream, so a listener need not know which happened. Round() must be given the current round
 * before Present() is called.
 */
#include "Dashboard/Delivery/Presentation/TutorialPresenter.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Presentation {

using Shell::Navigation::NavigationMetrics;

// What showing one round tutorial takes: its metric, its panel and its seen flag.
struct TutorialPresenter::Due {
    // Pointers to members, so that Show() can run the same steps for every tutorial and a caller
    // only names the three that differ.
    void (NavigationMetrics::*metric)();
    void (Engine::TutorialView::*panel)();
    Rx::Observable<Rx::Unit> (Services::TutorialService::*flag)();
};

TutorialPresenter::TutorialPresenter(std::shared_ptr<Engine::TutorialView> view,
                                     std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenter,
                                     std::shared_ptr<Services::TutorialService> tutorialService,
                                     std::shared_ptr<NavigationMetrics> navigationMetrics,
                                     std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects)
    : view_(std::move(view)),
      popupPresenter_(std::move(popupPresenter)),
      tutorialService_(std::move(tutorialService)),
      navigationMetrics_(std::move(navigationMetrics)) {
    // The three round panels share one close stream, since the flow after them is the same
    // whichever was shown.
    const auto closes = view_->OnCloseGameplayTutorial().Merge(view_->OnCloseDoubleBonusTutorial(),
                                                               view_->OnCloseTripleBonusTutorial());
    // The cancel subjects are left out here: a tutorial that was not due opened no popup, so
    // hiding one could close something else.
    own_.Add(closes.Merge(view_->OnCloseRewardsTutorial(), view_->OnCloseQuestTutorial())
                 .Subscribe([popups = popupPresenter_] { popups->HidePopup(); }));
    onCloseRewardsTutorial_ = view_->OnCloseRewardsTutorial().Merge(cancelRewards_.AsObservable()).Share();
    onCloseQuestTutorial_ = view_->OnCloseQuestTutorial().Merge(cancelQuest_.AsObservable());
    // The cue is added after the merge, so a skipped tutorial sounds it too, and before Share, so
    // it plays once per value however many listen. The sound object may be null, in which case the
    // value passes silently.
    onCloseGameplayTutorial_ = closes.Merge(cancelGameplay_.AsObservable())
                                   .Do([sounds = std::move(soundEffects)] {
                                       if (sounds) sounds->PlayBackButton();
                                   })
                                   .Share();
}

TutorialPresenter::~TutorialPresenter() {
    own_.Dispose();
}

// The cancel subject keeps no value and may emit before this method returns, so listeners must
// subscribe to OnCloseGameplayTutorial() first. For example, round 2 with its tutorial already
// seen breaks out of the switch and emits at the end; the initial round 0 does the same through
// the default case.
void TutorialPresenter::Present() {
    const auto& tutorials = *tutorialService_;
    if (!tutorials.HasAccountSettings()) return cancelGameplay_.OnNext(Rx::unit);
    switch (round_.Value()) {
        case 1:
            if (!tutorials.IsGameplayTutorialSeen()) {
                return Show({&NavigationMetrics::TutorialClassicGameplaySeen,
                             &Engine::TutorialView::ShowGameplayTutorial,
                             &Services::TutorialService::SetGameplayTutorialSeen});
            }
            break;
        case 2:
            if (!tutorials.IsDoubleBonusTutorialSeen()) {
                return Show({&NavigationMetrics::TutorialClassicDoubleSeen,
                             &Engine::TutorialView::ShowDoubleBonusTutorial,
                             &Services::TutorialService::SetDoubleBonusTutorialSeen});
            }
            break;
        case 3:
            if (!tutorials.IsTripleBonusTutorialSeen()) {
                return Show({&NavigationMetrics::TutorialClassicTripleSeen,
                             &Engine::TutorialView::ShowTripleBonusTutorial,
                             &Services::TutorialService::SetTripleBonusTutorialSeen});
            }
            break;
        default:
            break;
    }
    cancelGameplay_.OnNext(Rx::unit);
}

void TutorialPresenter::PresentRewardsTutorial() {
    const auto& tutorials = *tutorialService_;
    if (!tutorials.HasAccountSettings() || tutorials.IsRewardsTutorialSeen()) return cancelRewards_.OnNext(Rx::unit);
    Show({&NavigationMetrics::TutorialClassicCoinsSeen, &Engine::TutorialView::ShowRewardsTutorial,
          &Services::TutorialService::SetRewardsTutorialSeen});
}

void TutorialPresenter::PresentQuestTutorial() {
    const auto& tutorials = *tutorialService_;
    if (!tutorials.HasAccountSettings() || tutorials.IsQuestTutorialSeen()) return cancelQuest_.OnNext(Rx::unit);
    Show({&NavigationMetrics::TutorialStoriesSeen, &Engine::TutorialView::ShowQuestTutorial,
          &Services::TutorialService::SetQuestTutorialSeen});
}

// The flag is recorded on showing, not on closing, so a tutorial counts as seen even if the player
// never closes it.
void TutorialPresenter::Show(const Due& tutorial) {
    ((*navigationMetrics_).*tutorial.metric)();
    ((*view_).*tutorial.panel)();
    // Fire and forget: a failed record only means the tutorial may show again another time.
    ((*tutorialService_).*tutorial.flag)().Subscribe([](Rx::Unit) {}, [](const std::exception_ptr&) {});
    // Comes last, so the view already has the right panel selected when the popup presenter
    // receives it.
    popupPresenter_->PresentPopup(view_);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Presentation
