/*
 * Fills the message popup from a backend message and drives its opening and delayed closing.
 * Populate stores the bundle id that the accept stream reads at each click. Show and Hide share
 * one pending timer, so reopening during the fade keeps the popup visible.
 */
#include "Metagame/Delivery/Engine/InAppMessagePopupView.h"

#include "Metagame/Delivery/Engine/Clicks.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

InAppMessagePopupView::InAppMessagePopupView() {
    Lifetime().Add(pendingClose_);
    // The buttons are scene settings set after construction: their clicks are looked up at subscription.
    onAccept_ = Rx::Observable<std::string>::Defer([this] {
                    // The id is read when the click arrives, so after another Populate existing
                    // subscribers receive the new message's id.
                    return Clicks(Accept).Select([this](Rx::Unit) { return bundleId; });
                }).Share();
    onClose_ = Rx::Observable<Rx::Unit>::Defer([this] { return Clicks(Close); }).Share();
}

void InAppMessagePopupView::Show() {
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void InAppMessagePopupView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    pendingClose_.Set(Invoke(CloseAnimationTimer, [this] { Object().SetActive(false); }));
}

void InAppMessagePopupView::Populate(const Tallorin::Services::Dtos::InAppMessage& message) {
    if (Title) Title->SetText(message.Title);
    if (Message) Message->SetText(message.Message);
    if (ButtonMessage && !message.Buttons.empty()) ButtonMessage->SetText(message.Buttons.front().Text);
    bundleId = message.BundleId;
}

bool InAppMessagePopupView::LoadImage(const std::vector<unsigned char>& bytes) {
    // The bytes are decoded into a fresh texture, so the shown picture is replaced only after a
    // success.
    auto texture = std::make_shared<Ui::Texture2D>(2, 2);
    if (!texture->LoadImage(bytes)) return false;
    if (Image) Image->SetTexture(std::move(texture));
    return true;
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
