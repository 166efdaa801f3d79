#include "Shell/Navigation/PopupPresenter.h"

#include <utility>

namespace Korvane::Tallorin::Shell::Navigation {

void PopupPresenter::PresentPopup(std::shared_ptr<Popup> popup) {
    HidePopup();
    PresentNoConnectionPopup(std::move(popup));
}

void PopupPresenter::PresentNoConnectionPopup(std::shared_ptr<Popup> popup) {
    if (!popup) return;
    popup->Show();
    currentPopup_ = std::move(popup);
}

void PopupPresenter::HidePopup() {
    // Cleared first: a popup whose Hide opens another one leaves that one current.
    if (auto popup = std::exchange(currentPopup_, nullptr)) {
        closingPopup_ = popup;
        popup->Hide();
    }
}

Rx::Observable<Rx::Unit> PopupPresenter::ProcessBack() {
    if (!currentPopup_) {
        // A popup on its way out takes the key and does nothing with it: the screen under it is not the
        // player's yet.
        const auto closing = closingPopup_.lock();
        if (closing && closing->IsClosing()) return Rx::Observable<Rx::Unit>::Never();
        return Rx::Observable<Rx::Unit>::Return(Rx::unit);
    }
    HidePopup();
    return Rx::Observable<Rx::Unit>::Never();
}

}  // namespace Korvane::Tallorin::Shell::Navigation
