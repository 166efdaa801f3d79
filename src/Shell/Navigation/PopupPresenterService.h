#pragma once

#include <memory>

#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The one popup service: at most one popup is open at a time.
class PopupPresenterService {
public:
    virtual ~PopupPresenterService() = default;
    // Opens the popup in place of the one open now.
    virtual void PresentPopup(std::shared_ptr<Popup> popup) = 0;
    // Closes the popup open now, if any.
    virtual void HidePopup() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
