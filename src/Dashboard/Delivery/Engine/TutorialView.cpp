#include "Dashboard/Delivery/Engine/TutorialView.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

using Korvane::Engine::GameObject;

void SetActive(const std::shared_ptr<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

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
    for (const auto* animator :
         {&GameplayTutorialAnimator, &DoubleBonusTutorialAnimator, &TripleBonusTutorialAnimator}) {
        if (*animator) (*animator)->SetTrigger(FadeOut);
    }
    std::weak_ptr<GameObject> panel = TutorialPanel;
    pendingClose_.Set(Invoke(CloseAnimationDuration, [panel] {
        if (auto object = panel.lock()) object->SetActive(false);
    }));
}

void TutorialView::ShowGameplayTutorial() {
    ShowOnly(GameplayTutorial);
}

void TutorialView::ShowDoubleBonusTutorial() {
    ShowOnly(DoubleBonusTutorial);
}

void TutorialView::ShowTripleBonusTutorial() {
    ShowOnly(TripleBonusTutorial);
}

void TutorialView::ShowOnly(const std::shared_ptr<GameObject>& panel) {
    for (const auto* each : {&GameplayTutorial, &DoubleBonusTutorial, &TripleBonusTutorial}) {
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

bool TutorialView::IsShown() const {
    return TutorialPanel && TutorialPanel->ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
