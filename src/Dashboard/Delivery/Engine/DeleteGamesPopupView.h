#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The popup that asks before the ended matches are deleted.
class DeleteGamesPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Button> AcceptButton, CancelButton;
    std::shared_ptr<Ui::Button> BackgroundInput;  // the full-screen button behind the dialog
    float CloseAnimationTimer = 0.0f;             // seconds

    DeleteGamesPopupView();

    void Show() override;
    // Fades out, then deactivates once the close animation is over.
    void Hide() override;
    // The cancel button or the background.
    Rx::Observable<Rx::Unit> OnCancel() const;
    Rx::Observable<Rx::Unit> OnAccept() const;

    bool IsShown() const { return Object().ActiveInHierarchy(); }

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
