#pragma once

#include <memory>

#include "Shell/Navigation/PopupPresenterService.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The registry's popup service; the current popup is all it keeps.
class PopupPresenter final : public PopupPresenterService {
public:
    void PresentPopup(std::shared_ptr<Popup> popup) override;
    void PresentNoConnectionPopup(std::shared_ptr<Popup> popup) override;
    void HidePopup() override;
    Rx::Observable<Rx::Unit> ProcessBack() override;

    bool IsPopupActive() const { return currentPopup_ != nullptr; }

private:
    std::shared_ptr<Popup> currentPopup_;
    // The popup hidden last, while it may still be fading out.
    std::weak_ptr<Popup> closingPopup_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
