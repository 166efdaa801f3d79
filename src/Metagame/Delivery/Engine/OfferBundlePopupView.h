#pragma once

#include <memory>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"
#include "Shell/Navigation/Popup.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The home tab's offer-bundle popup: the current bundle's coins, power-ups and price, with a buy button.
class OfferBundlePopupView final : public Korvane::Engine::Component, public Shell::Navigation::Popup {
public:
    static constexpr const char* FadeOut = "FadeOut";

    // Scene settings.
    float ExitTime = 0.0f;
    std::shared_ptr<Ui::Animator> Animator;
    std::shared_ptr<Korvane::Engine::GameObject> PopUp;
    std::shared_ptr<Ui::Button> CloseButton, BackgroundInput, BuyOfferBundle;
    std::shared_ptr<Ui::Text> BundlePrice;
    std::shared_ptr<Ui::Text> CoinsAmount, DoubleScoreAmount, MarkWordAmount, SuggestWordAmount, TimeFreezeAmount,
        GrantWordAmount;

    OfferBundlePopupView() { Lifetime().Add(pendingClose_); }

    void Show() override;
    void Hide() override;
    Rx::Observable<Rx::Unit> OnClose() const;
    // The bundle shown at the press, bought from the dashboard; nothing before a bundle was shown.
    Rx::Observable<Domain::Services::Dto::IncomingIap> OnBuyOfferBundle() const;
    void Populate(const Domain::Services::Dto::IapProduct& bundle);

    const Maybe<Domain::Services::Dto::IapProduct>& Product() const { return product; }

private:
    Maybe<Domain::Services::Dto::IapProduct> product;
    Rx::SerialDisposable pendingClose_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
