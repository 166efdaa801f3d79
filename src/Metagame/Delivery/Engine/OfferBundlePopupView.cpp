/*
 * Shows one offer bundle and turns presses of its buy button into purchase requests. Populate
 * stores the bundle and writes its texts, and OnBuyOfferBundle reads the stored bundle at each
 * press. Show and Hide share one timer slot, so opening again cancels a close that is still
 * waiting for its fade.
 */
#include "Metagame/Delivery/Engine/OfferBundlePopupView.h"

#include <string>

#include "Metagame/Delivery/Engine/Clicks.h"
#include "Metagame/Delivery/Engine/PriceText.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

void OfferBundlePopupView::Show() {
    pendingClose_.Set(Rx::Disposable());
    if (PopUp) PopUp->SetActive(true);
}

void OfferBundlePopupView::Hide() {
    if (Animator) Animator->SetTrigger(FadeOut);
    // Held weakly, so the waiting timer does not keep the object alive and does nothing if it is
    // gone by then.
    std::weak_ptr<Korvane::Engine::GameObject> popup = PopUp;
    pendingClose_.Set(Invoke(ExitTime, [popup] {
        if (auto object = popup.lock()) object->SetActive(false);
    }));
}

Rx::Observable<Rx::Unit> OfferBundlePopupView::OnClose() const {
    return Clicks(CloseButton).Merge(Clicks(BackgroundInput));
}

Rx::Observable<Domain::Services::Dto::IncomingIap> OfferBundlePopupView::OnBuyOfferBundle() const {
    using Domain::Services::Dto::IncomingIap;
    return Clicks(BuyOfferBundle).Where([this](Rx::Unit) { return product.IsPresent(); }).Select([this](Rx::Unit) {
        return IncomingIap::Create(*product, Domain::Services::Dto::IapBoughtFrom::Dashboard);
    });
}

void OfferBundlePopupView::Populate(const Domain::Services::Dto::IapProduct& bundle) {
    product = bundle;
    if (BundlePrice) BundlePrice->SetText(PriceText(bundle.Price));
    if (CoinsAmount) CoinsAmount->SetText(std::to_string(bundle.CoinsQuantity()));
    // One quantity stands for every kind of power-up: a bundle with 3 writes "3" into all five
    // texts.
    const auto powerUps = std::to_string(bundle.PowerUpsQuantity());
    for (const auto* text :
         {&DoubleScoreAmount, &MarkWordAmount, &SuggestWordAmount, &TimeFreezeAmount, &GrantWordAmount}) {
        if (*text) (*text)->SetText(powerUps);
    }
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
