/*
 * Shows and hides the popup and offers its button clicks as streams; Hide leaves a timed
 * deactivation in pendingClose_, which the next Show cancels before it activates the object.
 */
#include "Dashboard/Delivery/Engine/WaitingForOpponentPopupView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

WaitingForOpponentPopupView::WaitingForOpponentPopupView() {
    Lifetime().Add(pendingClose_);
}

void WaitingForOpponentPopupView::Show() {
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
    if (SuggestStories) SuggestStories->Object().SetActive(true);
    if (Accept) Accept->Object().SetActive(false);
}

void WaitingForOpponentPopupView::Hide() {
    // An unset Animator is skipped, yet the object is still deactivated after CloseAnimationTimer
    // seconds.
    FadeOutThenDeactivate(*this, {&Animator}, ObjectPtr(), CloseAnimationTimer, pendingClose_);
}

Rx::Observable<Rx::Unit> WaitingForOpponentPopupView::OnClose() const {
    return Clicks(Accept).Merge(Clicks(Close), Clicks(BackgroundInput));
}

Rx::Observable<Rx::Unit> WaitingForOpponentPopupView::OnStories() const {
    return Clicks(SuggestStories);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
