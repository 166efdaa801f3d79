#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The leave-the-app popup.
class ExitPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationTime = 0.0f;
    std::shared_ptr<Ui::Button> Background, Accept, Close;

    ExitPopupView();

    void Show() override;
    // Fades out, then deactivates once the close animation is over.
    void Hide() override;

    bool IsShown() const { return Object().ActiveInHierarchy(); }

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
