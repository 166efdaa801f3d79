#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The variant of the error popup: which of its looks an error gets.
enum class ErrorType { Generic = 0, IAP = 1, Trade = 2, NoConnection = 3 };

// The popup of the errors on the error bus: a message, one variant look per kind of error, and two ways to
// accept it (the button and the background). It sits on its own object, which it switches on and off.
class ErrorPopup final : public Korvane::Engine::Component, public Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Ui::Button> AcceptButton;
    std::shared_ptr<Ui::Button> BackgroundInput;
    std::shared_ptr<Ui::Text> ErrorMessage;
    float CloseAnimationTimer = 0.0f;  // seconds
    std::shared_ptr<Korvane::Engine::GameObject> Generic;
    std::shared_ptr<Korvane::Engine::GameObject> IAP;
    std::shared_ptr<Korvane::Engine::GameObject> Trade;
    std::shared_ptr<Korvane::Engine::GameObject> NoConnection;
    std::shared_ptr<Ui::Animator> Animator;

    ErrorPopup();

    // Every variant off, then the popup on. A close still fading is dropped, so that it cannot shut the popup
    // just opened again.
    void Show() override;
    // Fades out, and switches the popup off once the close animation is over.
    void Hide() override;
    void Setup(const std::string& message, ErrorType errorType);
    // Fades out, then replays the opening: the popup stays up.
    void Reset();
    // The accept button or the background pressed, except while the popup fades out (closing, or before it
    // replays its opening): one accept for each time it is shown.
    Rx::Observable<Rx::Unit> OnAccept() const;
    bool IsClosing() const override { return fading_; }

    // The variant object of an error type.
    std::shared_ptr<Korvane::Engine::GameObject> Errors(ErrorType errorType) const;
    bool IsShown() const;

private:
    Rx::SerialDisposable pendingClose_;
    Rx::SerialDisposable pendingReplay_;
    bool fading_ = false;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
