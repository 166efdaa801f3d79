#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The popup that confirms a store purchase; it fades out before it closes.
class TransactionPopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Button> Background;
    std::shared_ptr<Ui::Button> Accept;
    float CloseAnimationTimer = 0.0f;

    TransactionPopupView() { Lifetime().Add(pendingClose_); }

    void Show() override;
    void Hide() override;
    bool IsActive() const { return Object().ActiveInHierarchy(); }
    // The accept button and the background.
    Rx::Observable<Rx::Unit> OnClose() const;

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
