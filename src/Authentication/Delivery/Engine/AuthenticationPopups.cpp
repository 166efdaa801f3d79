/*
 * Runs the delayed closing of the popups and merges their buttons into the answers they give. Show
 * and Hide share the slot pendingClose_: Hide puts the timed switch-off there, replacing an
 * earlier one, and Show puts an empty disposable in its place, which cancels it.
 */
#include "Authentication/Delivery/Engine/AuthenticationPopups.h"

#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {

Rx::Observable<Rx::Unit> Clicks(const std::shared_ptr<Ui::Button>& button) {
    return button ? button->OnClickAsObservable() : Rx::Observable<Rx::Unit>::Never();
}

void FadingPopup::Show() {
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void FadingPopup::Hide() {
    if (const auto& animator = PopupAnimator()) animator->SetTrigger(FadeOut);
    // Held weakly, so the timer does not keep a destroyed popup's object alive.
    std::weak_ptr<Korvane::Engine::GameObject> popup = ObjectPtr();
    pendingClose_.Set(Invoke(ClosingTime(), [popup] {
        if (auto object = popup.lock()) object->SetActive(false);
    }));
}

// Still true during the fade, since the object goes off only when the closing time has passed.
bool FadingPopup::IsShown() const {
    return Object().ActiveSelf();
}

Rx::Observable<Rx::Unit> PasswordPopup::OnAccept() const {
    return Clicks(AcceptButton).Merge(Clicks(BackgroundInput), Clicks(CloseButton));
}

void PasswordPopup::SetMessageToShow(const std::string& text) {
    if (NotificationText) NotificationText->SetText(text);
}

Rx::Observable<Rx::Unit> CreateAccountPopup::Ok() const {
    return Clicks(OkButton);
}

Rx::Observable<Rx::Unit> CreateAccountPopup::OnCancelCreateAccount() const {
    return Clicks(CancelButton).Merge(Clicks(BackgroundInputButton));
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
