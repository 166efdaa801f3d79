/*
 * Opens a popup at once and closes it in two steps, a fade and then a delayed switch-off, with
 * pendingClose_ holding the one close that may be waiting.
 */
#include "Match/Delivery/Engine/ConfirmPopupView.h"

#include "Match/Delivery/Engine/ViewSteps.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

ConfirmPopupView::ConfirmPopupView() {
    Lifetime().Add(pendingClose_);
}

Rx::Observable<Rx::Unit> ConfirmPopupView::Clicks(const std::shared_ptr<Ui::Button>& button) {
    return ViewSteps::Clicks(button);
}

Rx::Observable<Rx::Unit> ConfirmPopupView::OnCancel() const {
    return Clicks(CancelButton).Merge(Clicks(BackgroundButton));
}

void ConfirmPopupView::Show() {
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void ConfirmPopupView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    std::weak_ptr<Korvane::Engine::GameObject> popup = ObjectPtr();
    // Setting a new close cancels the one before, so a second Hide restarts the wait. Until it
    // ends, IsShown can still answer true.
    pendingClose_.Set(Invoke(CloseAnimationDuration, [popup] {
        if (auto object = popup.lock()) object->SetActive(false);
    }));
}

bool ConfirmPopupView::IsShown() const {
    return Object().ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
