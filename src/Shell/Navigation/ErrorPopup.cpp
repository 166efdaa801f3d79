/*
 * Switches one popup object on and off around a timed fade. Hide and Reset both start the fade and
 * raise a shared flag, which mutes accepts until their timer lowers it; Hide then switches the
 * popup off, while Reset restarts its animator. Show clears the variant looks and Setup switches
 * one on, so Setup has to come after Show.
 */
#include "Shell/Navigation/ErrorPopup.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Korvane::Engine::GameObject;

// A missing button gives a stream that never fires, so the other one still works in the merge.
Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

}  // namespace

// The timers' callbacks use this component directly, so their handles are tied to its lifetime.
ErrorPopup::ErrorPopup() {
    Lifetime().Add(pendingClose_);
    Lifetime().Add(pendingReplay_);
}

std::shared_ptr<GameObject> ErrorPopup::Errors(ErrorType errorType) const {
    switch (errorType) {
        case ErrorType::IAP:
            return IAP;
        case ErrorType::Trade:
            return Trade;
        case ErrorType::NoConnection:
            return NoConnection;
        case ErrorType::Generic:
            break;
    }
    return Generic;
}

void ErrorPopup::Show() {
    // Setting an empty handle disposes the one held before, which cancels the timer.
    pendingClose_.Set(Rx::Disposable());
    fading_ = false;
    for (const auto* variant : {&Generic, &IAP, &Trade, &NoConnection}) {
        if (*variant) (*variant)->SetActive(false);
    }
    Object().SetActive(true);
}

void ErrorPopup::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    // A closing popup does not replay its opening.
    pendingReplay_.Set(Rx::Disposable());
    fading_ = true;
    std::weak_ptr<GameObject> popup = ObjectPtr();
    pendingClose_.Set(Invoke(CloseAnimationTimer, [this, popup] {
        fading_ = false;
        if (auto object = popup.lock()) object->SetActive(false);
    }));
}

void ErrorPopup::Setup(const std::string& message, ErrorType errorType) {
    if (ErrorMessage) ErrorMessage->SetText(message);
    if (auto variant = Errors(errorType)) variant->SetActive(true);
}

void ErrorPopup::Reset() {
    if (!Animator) return;
    Animator->SetTrigger(FadeOut);
    fading_ = true;
    std::weak_ptr<Ui::Animator> weak = Animator;
    pendingReplay_.Set(Invoke(CloseAnimationTimer, [this, weak] {
        // Lowered before the animator is checked: accepts must work again even if the animator is
        // gone.
        fading_ = false;
        auto animator = weak.lock();
        if (!animator) return;
        // Switched off and on at once: the animator starts its opening again.
        animator->Object().SetActive(false);
        animator->Object().SetActive(true);
    }));
}

Rx::Observable<Rx::Unit> ErrorPopup::OnAccept() const {
    // The flag is read at each press, not when the caller subscribes.
    return Clicks(AcceptButton).Merge(Clicks(BackgroundInput)).Where([this](Rx::Unit) { return !fading_; });
}

bool ErrorPopup::IsShown() const {
    return Object().ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Shell::Navigation
