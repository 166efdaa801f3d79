/*
 * Turns presses on the shop views into trade and purchase streams, and successful results back
 * into feedback. A press is first noted in lastTrade_ or purchasedCoins_, then plays its sound and
 * raises the busy overlay before listeners receive it. The success signals carry no product, so
 * those two members tell what was bought. The power-up catalogue must be populated before trades,
 * or the jump to the coins section, can work. Back presses are split between the confirmation
 * popup and the shop by whether that popup is active.
 */
#include "Metagame/Delivery/Presentation/ShopPresenter.h"

#include <algorithm>
#include <utility>

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {
namespace {

namespace Dto = Domain::Services::Dto;

// The power-up rows' id prefixes, in row order.
constexpr const char* rowPrefixes[] = {"mark_word", "double_score", "suggest_words", "time_freeze", "grant_words"};

}  // namespace

ShopPresenter::ShopPresenter(Rx::Observable<UserResources> onPowerUpTraded, std::shared_ptr<Engine::ShopView> shopView,
                             std::shared_ptr<Engine::NavigateShopView> navigateShopView,
                             std::shared_ptr<Engine::ShopResourcesView> shopResources,
                             std::shared_ptr<BusyScreen> busyScreen,
                             std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                             std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                             std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                             std::shared_ptr<Domain::Services::AdsDisabler> adsDisabler)
    : shopView_(std::move(shopView)),
      navigateShop_(std::move(navigateShopView)),
      resources_(std::move(shopResources)),
      busy_(std::move(busyScreen)),
      popups_(std::move(popupPresenterService)),
      sounds_(std::move(soundEffects)),
      adsDisabler_(std::move(adsDisabler)) {
    // A press that makes no trade request (no catalogue yet, or no product of its id) does nothing at all.
    onTradePowerUp_ = shopView_->OnTradePowerUp()
                          .Where([this](const PowerUpBundle& bundle) { return CreateTrade(bundle).IsPresent(); })
                          .Do([this](const PowerUpBundle& bundle) {
                              if (sounds_) sounds_->PlayPurchase();
                              // The success signal holds only the user's resources, so the pressed
                              // bundle is kept here to be reported with it.
                              lastTrade_ = bundle;
                              if (busy_) busy_->Show();
                          })
                          .Select([this](const PowerUpBundle& bundle) { return *CreateTrade(bundle); })
                          .Share();
    // A trade that succeeds before this presenter has seen a press has no bundle to report and is
    // dropped.
    onTradePowerUpSuccessful_ = onPowerUpTraded.Where([this](const UserResources&) { return lastTrade_.IsPresent(); })
                                    .Select([this](const UserResources&) { return *lastTrade_; });
    onBuyCoins_ = Purchases(shopView_->OnBuyCoins());
    onBuyOfferBundle_ = Purchases(shopView_->OnBuyOfferBundle());
    onBuyAdsFree_ = Purchases(shopView_->OnBuyAdsFree());

    const auto popup = shopView_->TransactionSuccessfulPopup;
    // Without a popup in the scene this is always false and back presses go to the shop. The
    // popup's own Hide leaves it active until its close timer has run, so a press during the fade
    // still counts as the popup's.
    const auto popupOpen = [popup] { return popup && popup->IsActive(); };
    const auto back = deviceBackService ? deviceBackService->OnBack() : Rx::Observable<Rx::Unit>::Never();
    // The press that closes the confirmation is that popup's alone: it does not also leave the shop.
    onProcessBack_ = back.Where([this, popupOpen](Rx::Unit) { return shopView_->IsActive() && !popupOpen(); })
                         .SelectMany([this](Rx::Unit) { return popups_->ProcessBack(); })
                         .Share();

    // A press also counts as not covered while there is no catalogue to trade from, so the jump to
    // the coins waits until the power-ups are populated.
    own_.Add(shopView_->OnInsufficientFounds()
                 .Where([this](Rx::Unit) { return PowerUps.IsPresent(); })
                 .Subscribe([this](Rx::Unit) { navigateShop_->NavigateToCoins(); }));
    own_.Add(navigateShop_->OnClickShortcut().Subscribe([this](const Engine::NavigateShopView::Section&) {
        if (sounds_) sounds_->PlayStandard();
    }));
    own_.Add(onPowerUpTraded.Subscribe([this](const UserResources&) {
        if (busy_) busy_->Hide();
    }));
    own_.Add(transactionSuccessful_.Subscribe([this, popup](Rx::Unit) {
        if (busy_) busy_->Hide();
        // Empty after the removal of ads, which then gets the popup without any coin feedback.
        if (purchasedCoins_) {
            resources_->SetCoinsBoughtAmount(*purchasedCoins_);
            resources_->ShowBoughtCoinFeedback();
        }
        if (popup) popups_->PresentPopup(popup);
    }));
    if (popup) {
        // The popup's own buttons and the back key close it through the same call; the back key
        // counts only while the popup is open.
        own_.Add(popup->OnClose().Merge(back.Where([popupOpen](Rx::Unit) { return popupOpen(); }))
                     .Subscribe([this](Rx::Unit) { popups_->HidePopup(); }));
    }
    PresentAdsFree();
}

ShopPresenter::~ShopPresenter() {
    own_.Dispose();
}

// The purchase is noted before listeners hear of it, so even a confirmation that comes at once
// finds the right coins. Share keeps these steps to one run per press for all listeners.
Rx::Observable<ShopPresenter::IncomingIap> ShopPresenter::Purchases(const Rx::Observable<IncomingIap>& presses) {
    return presses
        .Do([this](const IncomingIap& purchase) {
            NotePurchase(purchase);
            if (sounds_) sounds_->PlayPurchase();
            if (busy_) busy_->Show();
        })
        .Share();
}

void ShopPresenter::NotePurchase(const IncomingIap& purchase) {
    const auto& id = purchase.IapProduct.Id;
    if (Dto::IAPConfiguration::IsAdsFree(id)) {
        // Clears the amount of an earlier coin purchase, which this confirmation would otherwise
        // show again.
        purchasedCoins_ = {};
        return;
    }
    purchasedCoins_ = purchase.IapProduct.CoinsQuantity();
    // Coin packs set the amount already at the press; an offer bundle's coins reach the resources
    // view only on confirmation.
    if (Dto::IAPConfiguration::IsCoins(id)) resources_->SetCoinsBoughtAmount(*purchasedCoins_);
}

// Gives nothing without a catalogue or an exact id match. The press stream uses it first as a
// filter and then to build the request, which is why it can dereference the second result. The
// payment method comes from the catalogue and not from the pressed bundle.
Maybe<ShopPresenter::TradeRequest> ShopPresenter::CreateTrade(const PowerUpBundle& bundle) const {
    if (!PowerUps) return {};
    const auto found = std::find_if(PowerUps->begin(), PowerUps->end(),
                                    [&](const PowerUpProduct& product) { return product.Id == bundle.Id; });
    if (found == PowerUps->end()) return {};
    return TradeRequest{bundle.Id, found->PaymentMethod};
}

void ShopPresenter::PopulatePowerUps(const std::vector<PowerUpProduct>& products) {
    // From here on, presses can become trades and a short balance can lead to the coins section.
    PowerUps = products;
    // Matched to rowPrefixes by index, so both lists must keep the same order.
    const std::shared_ptr<Engine::ShopPowerUpsBundle>* rows[] = {
        &shopView_->MarkWordBundle, &shopView_->DoubleScoreBundle, &shopView_->SuggestWordsBundle,
        &shopView_->TimeFreezeBundle, &shopView_->GrantWordsBundle};
    for (std::size_t row = 0; row < std::size(rows); ++row) {
        std::vector<std::int32_t> prices;
        std::vector<std::int32_t> quantities;
        for (const auto& product : products) {
            // Products are assigned by the start of their id: one named mark_word_5 would go to
            // the first row. Price and quantity are pushed together, so the same index in both
            // lists means the same product.
            if (!product.Id.starts_with(rowPrefixes[row])) continue;
            prices.push_back(product.Price);
            quantities.push_back(product.Quantity);
        }
        // A row with no matching product receives empty lists, and a row not set in the scene is
        // skipped.
        if (*rows[row]) (*rows[row])->SetBundle(prices, quantities);
    }
}

void ShopPresenter::PopulateCoins(const std::vector<IapProduct>& products) {
    // Sorts a copy from the fewest coins to the most, and equal packs keep their catalogue order:
    // 500, 100, 250 becomes 100, 250, 500. The order matters because the view matches buy buttons
    // to products by place.
    auto ordered = products;
    std::stable_sort(ordered.begin(), ordered.end(), [](const IapProduct& a, const IapProduct& b) {
        return a.CoinsQuantity() < b.CoinsQuantity();
    });
    shopView_->SetBuyCoinsQuantitiesAndPrices(ordered);
}

void ShopPresenter::PopulateAdsFree(const std::vector<IapProduct>& products) {
    if (!products.empty()) shopView_->SetAdsFreePrice(products.front());
}

void ShopPresenter::PresentAdsFree() {
    // Without an AdsDisabler the user counts as not having bought the removal, so the offer stays
    // visible.
    if (shopView_->AdsFreeOffer) shopView_->AdsFreeOffer->SetActive(!(adsDisabler_ && adsDisabler_->UserHasAdsFree()));
}

void ShopPresenter::ShowRewardPanel() {
    shopView_->ShowRewardPanel();
    resources_->ShowRewardCanvas();
    navigateShop_->DisableNavigationButtons();
    navigateShop_->ResetScroll();
}

// Undoes ShowRewardPanel except for the scroll, which stays at its reset position.
void ShopPresenter::HideRewardPanel() {
    shopView_->HideRewardPanel();
    resources_->HideRewardCanvas();
    navigateShop_->ActivateNavigationButtons();
}

void ShopPresenter::HideBusyScreen() {
    if (busy_) busy_->Hide();
}

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
