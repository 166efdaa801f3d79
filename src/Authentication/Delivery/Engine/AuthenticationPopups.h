#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Shell/Navigation/Popup.h"

// The two popups of the authentication screens. Each sits on its own object: shown, it switches that on; hidden,
// it fades out and switches it off once its closing time is over (a show in the meantime keeps it up).
namespace Korvane::Tallorin::Authentication::Delivery::Engine {

class FadingPopup : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    void Show() override;
    void Hide() override;
    bool IsShown() const;

protected:
    FadingPopup() { Lifetime().Add(pendingClose_); }
    virtual const std::shared_ptr<Ui::Animator>& PopupAnimator() const = 0;
    virtual float ClosingTime() const = 0;

private:
    Rx::SerialDisposable pendingClose_;
};

// A message about the password (reset mailed, wait before another) with three ways to accept it.
class PasswordPopup final : public FadingPopup {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> AcceptButton;
    std::shared_ptr<Ui::Button> BackgroundInput;
    std::shared_ptr<Ui::Button> CloseButton;
    std::shared_ptr<Ui::Text> NotificationText;
    std::shared_ptr<Ui::Animator> animator;
    float CloseAnimationTimer = 0.0f;  // seconds

    // The accept button, the background or the close button.
    Rx::Observable<Rx::Unit> OnAccept() const;
    void SetMessageToShow(const std::string& text);

private:
    const std::shared_ptr<Ui::Animator>& PopupAnimator() const override { return animator; }
    float ClosingTime() const override { return CloseAnimationTimer; }
};

// Asks whether to create an account for the e-mail entered.
class CreateAccountPopup final : public FadingPopup {
public:
    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Ui::Button> OkButton;
    std::shared_ptr<Ui::Button> CancelButton;
    std::shared_ptr<Ui::Button> BackgroundInputButton;
    float ExitAnimationDuration = 0.0f;  // seconds

    Rx::Observable<Rx::Unit> Ok() const;
    // The cancel button or the background.
    Rx::Observable<Rx::Unit> OnCancelCreateAccount() const;

private:
    const std::shared_ptr<Ui::Animator>& PopupAnimator() const override { return Animator; }
    float ClosingTime() const override { return ExitAnimationDuration; }
};

// The clicks of a button the scene may have left unset (then none).
Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button);

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
