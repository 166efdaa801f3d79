/*
 * Shows a confirmation popup and closes it in two steps, a fade and a later deactivation, with the
 * waiting step held in pendingClose_.
 */
#include "Dashboard/Delivery/Engine/DeleteGamesPopupView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

DeleteGamesPopupView::DeleteGamesPopupView() {
    // Ties a close still waiting to the component's lifetime.
    Lifetime().Add(pendingClose_);
}

void DeleteGamesPopupView::Show() {
    // Replacing the held disposable cancels a close still waiting; otherwise a popup reopened
    // during its fade would be switched off by the earlier Hide.
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void DeleteGamesPopupView::Hide() {
    FadeOutThenDeactivate(*this, {&Animator}, ObjectPtr(), CloseAnimationTimer, pendingClose_);
}

Rx::Observable<Rx::Unit> DeleteGamesPopupView::OnCancel() const {
    return Clicks(CancelButton).Merge(Clicks(BackgroundInput));
}

Rx::Observable<Rx::Unit> DeleteGamesPopupView::OnAccept() const {
    return Clicks(AcceptButton);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
