/*
 * Opens the popup at once and closes it after a fade, with the delayed close held in one
 * replaceable subscription.
 */
#include "Dashboard/Delivery/Engine/ExitPopupView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

ExitPopupView::ExitPopupView() {
    Lifetime().Add(pendingClose_);
}

void ExitPopupView::Show() {
    // Disposes a close still pending, which could otherwise deactivate the popup just shown again.
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void ExitPopupView::Hide() {
    FadeOutThenDeactivate(*this, {&Animator}, ObjectPtr(), CloseAnimationTime, pendingClose_);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
