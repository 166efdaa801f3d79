#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// What the match summary's confirmation popups share: a cancel button, a dimmed background that cancels too,
// and a close that fades out before the popup's object goes off.
class ConfirmPopupView : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    std::shared_ptr<Ui::Animator> Animator;
    float CloseAnimationDuration = 0.0f;  // seconds
    std::shared_ptr<Ui::Button> CancelButton;
    std::shared_ptr<Ui::Button> BackgroundButton;

    ConfirmPopupView();

    // The cancel button or the background tapped.
    virtual Rx::Observable<Rx::Unit> OnCancel() const;
    // On at once; a close still fading is dropped, so that it cannot shut the popup just opened again.
    void Show() override;
    // Fades out, and switches the popup off once the closing time is over.
    void Hide() override;
    bool IsShown() const;

protected:
    static Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button);

private:
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
