#include "Metagame/Delivery/Engine/TransactionPopupView.h"

#include "Metagame/Delivery/Engine/Clicks.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

void TransactionPopupView::Show() {
    // A close still fading must not shut the popup just opened again.
    pendingClose_.Set(Rx::Disposable());
    Object().SetActive(true);
}

void TransactionPopupView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    pendingClose_.Set(Invoke(CloseAnimationTimer, [this] { Object().SetActive(false); }));
}

Rx::Observable<Rx::Unit> TransactionPopupView::OnClose() const {
    return Clicks(Accept).Merge(Clicks(Background));
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
