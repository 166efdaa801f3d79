/*
 * Opens and closes the tutorial popup and switches between its panels. The outer panel and the
 * inner ones are controlled separately: choosing a tutorial does not open the popup, and opening
 * the popup does not choose a tutorial, so a caller needs both. Closing is delayed by the fade,
 * and opening again cancels it.
 */
#include "Dashboard/Delivery/Engine/TutorialView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

// Merges both ways of closing a panel into one stream, so a subscriber need not tell them apart.
Rx::Observable<Rx::Unit> Closes(const std::shared_ptr<Ui::Button>& close,
                                const std::shared_ptr<Ui::Button>& background) {
    return Clicks(close).Merge(Clicks(background));
}

}  // namespace

TutorialView::TutorialView() {
    Lifetime().Add(pendingClose_);
}

void TutorialView::Show() {
    // A close still fading must not shut the popup just opened again.
    pendingClose_.Set(Rx::Disposable());
    SetActive(TutorialPanel, true);
}

void TutorialView::Hide() {
    // Hands over all five animators, so the close need not know which tutorial is open.
    FadeOutThenDeactivate(*this,
                          {&GameplayTutorialAnimator, &DoubleBonusTutorialAnimator, &TripleBonusTutorialAnimator,
                           &RewardsTutorialAnimator, &QuestTutorialAnimator},
                          TutorialPanel, CloseAnimationDuration, pendingClose_);
}

void TutorialView::ShowOnly(const std::shared_ptr<Korvane::Engine::GameObject>& panel) {
    for (const auto* each :
         {&GameplayTutorial, &DoubleBonusTutorial, &TripleBonusTutorial, &RewardsTutorial, &QuestTutorial}) {
        // Compares pointers, so choosing one panel also turns off the one shown before.
        SetActive(*each, *each == panel);
    }
}

Rx::Observable<Rx::Unit> TutorialView::OnCloseGameplayTutorial() const {
    return Closes(CloseGameplayTutorial, GameplayTutorialBackgroundInput);
}

Rx::Observable<Rx::Unit> TutorialView::OnCloseDoubleBonusTutorial() const {
    return Closes(CloseDoubleBonusTutorial, DoubleBonusTutorialBackgroundInput);
}

Rx::Observable<Rx::Unit> TutorialView::OnCloseTripleBonusTutorial() const {
    return Closes(CloseTripleBonusTutorial, TripleBonusTutorialBackgroundInput);
}

Rx::Observable<Rx::Unit> TutorialView::OnCloseRewardsTutorial() const {
    return Closes(CloseRewardsTutorial, RewardsTutorialBackgroundInput);
}

Rx::Observable<Rx::Unit> TutorialView::OnCloseQuestTutorial() const {
    return Closes(CloseQuestTutorial, QuestTutorialBackgroundInput);
}

bool TutorialView::IsShown() const {
    // Also false when a parent is inactive; it stays true during the fade, since the panel is
    // deactivated only afterwards.
    return TutorialPanel && TutorialPanel->ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
