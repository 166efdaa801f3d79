#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Metagame/AdsDisabler.h"
#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"
#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The shop tab's logic: trades of power-ups for coins, store purchases, the balance, the reward panel around a
// claim and the back key. Its subscriptions to the views end with it, so only the latest set-up's presenter
// answers a press.
class ShopPresenter {
public:
    using PowerUpBundle = Domain::Services::Dto::PowerUpBundle;
    using PowerUpProduct = Domain::Services::Dto::PowerUpProduct;
    using IapProduct = Domain::Services::Dto::IapProduct;
    using IncomingIap = Domain::Services::Dto::IncomingIap;
    using TradeRequest = Domain::Services::Dto::TradeRequest;
    using UserResources = Domain::Services::Dto::UserResources;

    // onPowerUpTraded: the facade's successful trades.
    ShopPresenter(Rx::Observable<UserResources> onPowerUpTraded, std::shared_ptr<Engine::ShopView> shopView,
                  std::shared_ptr<Engine::NavigateShopView> navigateShopView,
                  std::shared_ptr<Engine::ShopResourcesView> shopResources, std::shared_ptr<BusyScreen> busyScreen,
                  std::shared_ptr<Shell::Navigation::PopupPresenterService> popupPresenterService,
                  std::shared_ptr<Shell::Registry::DeviceBackService> deviceBackService,
                  std::shared_ptr<Shell::Audio::SFXManager> soundEffects,
                  std::shared_ptr<Domain::Services::AdsDisabler> adsDisabler);
    ~ShopPresenter();
    ShopPresenter(const ShopPresenter&) = delete;
    ShopPresenter& operator=(const ShopPresenter&) = delete;

    // Shared: affordable presses that make a trade request, after the sound and the busy overlay.
    const Rx::Observable<TradeRequest>& OnTradePowerUp() const { return onTradePowerUp_; }
    // Each successful trade as the press it answered.
    const Rx::Observable<PowerUpBundle>& OnTradePowerUpSuccessful() const { return onTradePowerUpSuccessful_; }
    const Rx::Observable<IncomingIap>& OnBuyCoins() const { return onBuyCoins_; }
    const Rx::Observable<IncomingIap>& OnBuyOfferBundle() const { return onBuyOfferBundle_; }
    const Rx::Observable<IncomingIap>& OnBuyAdsFree() const { return onBuyAdsFree_; }
    // The back key on the shop with no popup open.
    const Rx::Observable<Rx::Unit>& OnProcessBack() const { return onProcessBack_; }
    // A coin pack, an offer bundle or the removal of ads confirmed by the backend.
    Rx::Observer<Rx::Unit> TransactionSuccessful() const { return transactionSuccessful_.AsObserver(); }

    void PopulatePowerUps(const std::vector<PowerUpProduct>& products);
    void PopulateCoins(const std::vector<IapProduct>& products);
    void PopulateBundles(const std::vector<IapProduct>& products) {
        shopView_->SetOfferBundleQuantitiesAndPrices(products);
    }
    void PopulateAdsFree(const std::vector<IapProduct>& products);
    void UpdateCoins(std::int32_t amount) { shopView_->SetCoins(amount); }
    void PresentAdsFree();
    void ShowRewardPanel();
    void HideRewardPanel();
    void ResetShopNavigation() { navigateShop_->ResetScroll(); }
    void HideBusyScreen();

    Maybe<TradeRequest> CreateTrade(const PowerUpBundle& bundle) const;
    // A store purchase started elsewhere (the dashboard's offer bundle), so that its confirmation shows its coins.
    void NotePurchase(const IncomingIap& purchase);

private:
    // Every store purchase press, after its sound and the busy overlay.
    Rx::Observable<IncomingIap> Purchases(const Rx::Observable<IncomingIap>& presses);

    std::shared_ptr<Engine::ShopView> shopView_;
    std::shared_ptr<Engine::NavigateShopView> navigateShop_;
    std::shared_ptr<Engine::ShopResourcesView> resources_;
    std::shared_ptr<BusyScreen> busy_;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> popups_;
    std::shared_ptr<Shell::Audio::SFXManager> sounds_;
    std::shared_ptr<Domain::Services::AdsDisabler> adsDisabler_;
    Maybe<std::vector<PowerUpProduct>> PowerUps;
    Maybe<PowerUpBundle> lastTrade_;
    // The coins the next confirmed store purchase shows: none after the removal of ads.
    Maybe<std::int32_t> purchasedCoins_;
    Rx::Subject<Rx::Unit> transactionSuccessful_;
    Rx::Observable<TradeRequest> onTradePowerUp_;
    Rx::Observable<PowerUpBundle> onTradePowerUpSuccessful_;
    Rx::Observable<IncomingIap> onBuyCoins_, onBuyOfferBundle_, onBuyAdsFree_;
    Rx::Observable<Rx::Unit> onProcessBack_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
