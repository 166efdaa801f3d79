#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The popup that says a random match in this language already waits for an opponent, and suggests the stories.
class WaitingForOpponentPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationTimer = 0.0f;  // seconds
    std::shared_ptr<Ui::Button> Accept, Close, SuggestStories;
    std::shared_ptr<Ui::Button> BackgroundInput;  // the full-screen button behind the dialog

    WaitingForOpponentPopupView();

    // Activates the popup with the stories suggested and no accept button.
    void Show() override;
    // Fades out, then deactivates once the close animation is over.
    void Hide() override;
    // Accept, close or the background.
    Rx::Observable<Rx::Unit> OnClose() const;
    Rx::Observable<Rx::Unit> OnStories() const;

    bool IsShown() const { return Object().ActiveInHierarchy(); }

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
