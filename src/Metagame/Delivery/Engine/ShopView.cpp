/*
 * Turns button presses into purchase requests and writes products, prices and the balance to the
 * labels. Power-up presses split into a trade or an insufficient-funds signal by comparing the
 * bundle's price with the number shown in Coins. Store presses use the products last given to the
 * setters, so those before any product is set are dropped. The streams read this view at each
 * press, so it has to outlive their subscriptions.
 */
#include "Metagame/Delivery/Engine/ShopView.h"

#include <string>

#include "Metagame/Delivery/Engine/Clicks.h"
#include "Metagame/Delivery/Engine/PriceText.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {
namespace {

using Domain::Services::Dto::IapBoughtFrom;
using Domain::Services::Dto::PowerUp;

void Write(const std::shared_ptr<Ui::Text>& text, std::string shown) {
    if (text) text->SetText(std::move(shown));
}

}  // namespace

Rx::Observable<ShopView::PowerUpBundle> ShopView::Presses() const {
    const std::pair<const std::shared_ptr<ShopPowerUpsBundle>*, PowerUp> rows[] = {
        {&MarkWordBundle, PowerUp::MarkWord},         {&DoubleScoreBundle, PowerUp::DoubleScore},
        {&SuggestWordsBundle, PowerUp::SuggestWords}, {&GrantWordsBundle, PowerUp::GrantWords},
        {&TimeFreezeBundle, PowerUp::TimeFreeze},
    };
    std::vector<Rx::Observable<PowerUpBundle>> presses;
    for (const auto& [row, type] : rows) {
        if (!*row) continue;
        // Copied by name: clang before 16 refuses to capture a structured binding.
        presses.push_back(
            (*row)->OnBuyPowerUp().Select([type = type](const PowerUpBundle& b) { return b.WithType(type); }));
    }
    return Rx::Observable<PowerUpBundle>::Merge(std::move(presses));
}

Rx::Observable<ShopView::PowerUpBundle> ShopView::OnTradePowerUp() const {
    // Share lets several subscribers use one subscription to the presses, so this funds check runs
    // once per press for all of them.
    return Presses().Where([this](const PowerUpBundle& bundle) { return HasSufficientFunds(bundle); }).Share();
}

Rx::Observable<Rx::Unit> ShopView::OnInsufficientFounds() const {
    return Presses().Where([this](const PowerUpBundle& bundle) { return !HasSufficientFunds(bundle); }).AsUnit();
}

bool ShopView::HasSufficientFunds(const PowerUpBundle& bundle) const {
    // The price may use up the balance exactly: 250 coins buy a bundle of 250, not one of 251.
    return IntegerOf(Coins) >= bundle.Price;
}

Rx::Observable<ShopView::IncomingIap> ShopView::OnBuyCoins() const {
    std::vector<Rx::Observable<IncomingIap>> presses;
    // Buttons are fixed when this is called, products are looked up at the press: with six buttons
    // and four products, presses on the last two are dropped.
    for (std::size_t i = 0; i < BuyCoinsButtons.size(); ++i) {
        presses.push_back(Clicks(BuyCoinsButtons[i])
                              .Where([this, i](Rx::Unit) { return i < coinsProducts_.size(); })
                              .Select([this, i](Rx::Unit) {
                                  return IncomingIap::Create(coinsProducts_[i], IapBoughtFrom::Shop);
                              }));
    }
    return Rx::Observable<IncomingIap>::Merge(std::move(presses));
}

Rx::Observable<ShopView::IncomingIap> ShopView::OnBuyOfferBundle() const {
    return Clicks(BuyOfferBundleButton).Where([this](Rx::Unit) { return !bundleProducts_.empty(); }).Select([this](Rx::Unit) {
        return IncomingIap::Create(bundleProducts_.front(), IapBoughtFrom::Shop);
    });
}

Rx::Observable<ShopView::IncomingIap> ShopView::OnBuyAdsFree() const {
    return Clicks(BuyAdsFreeButton).Where([this](Rx::Unit) { return adsFreeProduct_.IsPresent(); }).Select([this](Rx::Unit) {
        return IncomingIap::Create(*adsFreeProduct_, IapBoughtFrom::Shop);
    });
}

void ShopView::SetBuyCoinsQuantitiesAndPrices(const std::vector<IapProduct>& products) {
    // Labels beyond the products, or products beyond the labels, are left out of the writing;
    // coinsProducts_ still takes the full list.
    const auto shown = std::min({products.size(), CoinQuantities.size(), CoinPrices.size()});
    for (std::size_t i = 0; i < shown; ++i) {
        Write(CoinQuantities[i], std::to_string(products[i].CoinsQuantity()));
        Write(CoinPrices[i], PriceText(products[i].Price));
    }
    coinsProducts_ = products;
}

void ShopView::SetOfferBundleQuantitiesAndPrices(const std::vector<IapProduct>& products) {
    // Stored before the empty check, so an empty list clears the offer and its button stops
    // emitting, while the labels keep their last text.
    bundleProducts_ = products;
    if (products.empty()) return;
    const auto& bundle = products.front();
    Write(OfferBundlePowerUpsQuantity, "x" + std::to_string(bundle.PowerUpsQuantity()));
    Write(OfferBundleCoinsQuantity, "x" + std::to_string(bundle.CoinsQuantity()));
    Write(OfferBundlePrice, PriceText(bundle.Price));
}

void ShopView::SetAdsFreePrice(const IapProduct& product) {
    adsFreeProduct_ = product;
    Write(AdsFreePrice, PriceText(product.Price));
}

void ShopView::SetCoins(std::int32_t amount) {
    // Plain digits only, because HasSufficientFunds parses this label: a grouped "1,200" would
    // count as 0.
    Write(Coins, std::to_string(amount));
}

void ShopView::SetRewardPanel(bool shown, int order) {
    if (RewardPanel) RewardPanel->SetActive(shown);
    if (!RewardCanvas) return;
    RewardCanvas->SetOverrideSorting(shown);
    RewardCanvas->SetSortingOrder(order);
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
