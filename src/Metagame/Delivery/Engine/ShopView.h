#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Metagame/Delivery/Engine/ShopPowerUpsBundle.h"
#include "Metagame/Delivery/Engine/TransactionPopupView.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The shop tab: the coin balance, the power-up rows, the coin packs, the offer bundle, the removal of ads and
// the panel behind the reward section during a claim.
class ShopView final : public Korvane::Engine::Component {
public:
    using PowerUpBundle = Domain::Services::Dto::PowerUpBundle;
    using IapProduct = Domain::Services::Dto::IapProduct;
    using IncomingIap = Domain::Services::Dto::IncomingIap;

    // Scene settings.
    std::shared_ptr<Ui::Text> Coins;
    std::shared_ptr<ShopPowerUpsBundle> MarkWordBundle, DoubleScoreBundle, SuggestWordsBundle, GrantWordsBundle,
        TimeFreezeBundle;
    std::vector<std::shared_ptr<Ui::Button>> BuyCoinsButtons;
    std::shared_ptr<Korvane::Engine::GameObject> RewardPanel;
    std::shared_ptr<Ui::Canvas> RewardCanvas;
    std::vector<std::shared_ptr<Ui::Text>> CoinQuantities, CoinPrices;
    std::shared_ptr<Korvane::Engine::GameObject> AdsFreeOffer;
    std::shared_ptr<Ui::Text> AdsFreePrice;
    std::shared_ptr<Ui::Button> BuyAdsFreeButton;
    std::shared_ptr<TransactionPopupView> TransactionSuccessfulPopup;
    std::shared_ptr<Ui::Button> BuyOfferBundleButton;
    std::shared_ptr<Ui::Text> OfferBundlePowerUpsQuantity, OfferBundleCoinsQuantity;
    std::shared_ptr<Ui::Text> OfferBundlePrice;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsActive() const { return Object().ActiveInHierarchy(); }

    // The rows' presses with their type, that the balance covers.
    Rx::Observable<PowerUpBundle> OnTradePowerUp() const;
    // The rows' presses that the balance does not cover.
    Rx::Observable<Rx::Unit> OnInsufficientFounds() const;
    bool HasSufficientFunds(const PowerUpBundle& bundle) const;
    // Store purchase presses; a button without a product at its place gives nothing.
    Rx::Observable<IncomingIap> OnBuyCoins() const;
    Rx::Observable<IncomingIap> OnBuyOfferBundle() const;
    Rx::Observable<IncomingIap> OnBuyAdsFree() const;

    void SetBuyCoinsQuantitiesAndPrices(const std::vector<IapProduct>& products);
    void SetOfferBundleQuantitiesAndPrices(const std::vector<IapProduct>& products);
    void SetAdsFreePrice(const IapProduct& product);
    void SetCoins(std::int32_t amount);
    void ShowRewardPanel() { SetRewardPanel(true, 1); }
    void HideRewardPanel() { SetRewardPanel(false, 0); }

    const std::vector<IapProduct>& CoinsProducts() const { return coinsProducts_; }

private:
    Rx::Observable<PowerUpBundle> Presses() const;
    void SetRewardPanel(bool shown, int order);

    std::vector<IapProduct> coinsProducts_;
    std::vector<IapProduct> bundleProducts_;
    Maybe<IapProduct> adsFreeProduct_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
