#pragma once

#include <memory>

#include "Platform/Rx/Rx.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The one popup service: at most one popup is current, and the back key is offered to it first.
class PopupPresenterService {
public:
    virtual ~PopupPresenterService() = default;
    // Hides the current popup, if any, then shows this one and makes it current.
    virtual void PresentPopup(std::shared_ptr<Popup> popup) = 0;
    // Shows this one and makes it current without hiding the one current now (a no-connection popup goes on top).
    virtual void PresentNoConnectionPopup(std::shared_ptr<Popup> popup) = 0;
    // Hides the current popup, if any; afterwards none is current.
    virtual void HidePopup() = 0;
    // With no popup current, one unit at once (the caller goes back); otherwise the current popup is hidden and
    // the stream never gives a value (the popup took the press). A popup hidden but still fading out takes the
    // press too, and nothing happens.
    virtual Rx::Observable<Rx::Unit> ProcessBack() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
