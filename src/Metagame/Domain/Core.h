/*
 * Screens push commands into subjects here, and the use cases turn them into result streams that
 * callers subscribe to. The getters in the first group hand out the sending side of a subject,
 * those in the second the listening side of a use case. Results of one use case feed another:
 * claimed rewards and trades flow into the balance update, accepted power-up uses into the stock
 * reading, and the fetched offer bundles into the purchase lookup. Because of that wiring, the
 * order in which the private members are declared matters.
 */
#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Metagame/Domain/CheckReward.h"
#include "Metagame/Domain/PurchaseProduct.h"
#include "Metagame/Domain/ResourceUseCases.h"
#include "Metagame/Domain/ShopUseCases.h"

namespace Korvane::Tallorin::Metagame::Domain {

// The economy's facade for one signed-in user: its command subjects, the use cases built over them and joined
// where one feeds another, and their results. A new one is built at every set-up; its own subscriptions (the
// purchase listener and the forwarding of store errors to the error bus) end with it.
class Core {
public:
    // ignorableErrorBus: the failures of no interest to the player (a credited removal of ads whose flag could not
    // be read again).
    Core(ErrorBus errorBus, ErrorBus ignorableErrorBus,
         std::shared_ptr<Tallorin::Services::AccountService> accountService,
         std::shared_ptr<Services::RewardTimeService> rewardTimeService,
         std::shared_ptr<Services::ShopService> shopService, std::shared_ptr<Services::ShopIAPService> shopIAPService,
         std::shared_ptr<Services::ResourcesService> resourcesService,
         std::shared_ptr<Services::RewardService> rewardService, std::shared_ptr<InGamePowerUps> inGamePowerUps,
         std::shared_ptr<Services::LocalNotificationService> localNotificationService,
         std::shared_ptr<Services::ShopMetricsService> shopMetricsService,
         std::shared_ptr<Shell::Registry::LocalizationService> localizationService,
         std::shared_ptr<Services::AdsDisabler> adsDisabler, StorePlatform platform = Services::Dto::RunningPlatform());
    // Disposes own_ before the members go, so store errors stop being forwarded while the use
    // cases still exist. purchase_ ends its own subscriptions when it is destroyed afterwards.
    ~Core();
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    // ---- commands --------------------------------------------------------------------------------------------
    Rx::Observer<Rx::Unit> CheckReward() const { return checkReward_; }
    // Asks for the current stock, which arrives on OnPowerUpAmountsUpdated.
    Rx::Observer<Rx::Unit> CheckPowerUps() const { return checkPowerUps_; }
    Rx::Observer<Rx::Unit> LoadShop() const { return loadShop_; }
    Rx::Observer<Rx::Unit> LoadResources() const { return loadResources_; }
    Rx::Observer<TradeRequest> TradePowerUp() const { return tradePowerUp_; }
    // Feeds both consume_ and send_. With one item in stock and two uses, the stock drops to 0
    // while the game's summary counts 2.
    Rx::Observer<PowerUp> ConsumePowerUp() const { return consumePowerUp_; }
    // Closes the current counting window. Uses made before someone subscribed to
    // OnPowerUpsWereConsumed are missing from that subscriber's summary.
    Rx::Observer<Rx::Unit> SendConsumedPowerUps() const { return sendConsumedPowerUps_; }
    Rx::Observer<Rx::Unit> CheckNextRewardTime() const { return checkNextRewardTime_; }
    Rx::Observer<IncomingIap> PurchaseProduct() const { return purchaseProduct_; }
    // Takes a store product id. Until a first offer-bundle list has arrived there is nothing to
    // look it up in, and the request is dropped.
    Rx::Observer<std::string> PurchaseIapBundle() const { return purchaseIapBundle_; }

    // ---- results ---------------------------------------------------------------------------------------------
    const Rx::Observable<UserResources>& OnUserResourcesUpdated() const { return onUserResourcesUpdated_; }
    // Not shared: each subscriber counts in windows of its own.
    const Rx::Observable<PowerUpAmounts>& OnPowerUpsWereConsumed() const { return onPowerUpsWereConsumed_; }
    // Must have a subscriber for uses to lower the stock, since check_ is what listens to consume_
    // and it does so only while listened to itself.
    const Rx::Observable<PowerUpAmounts>& OnPowerUpAmountsUpdated() const { return onPowerUpAmountsUpdated_; }
    // A coin pack's new balance comes out here and not on OnUserResourcesUpdated, unless the
    // product counts as a bundle too.
    Rx::Observable<std::int32_t> OnUserCoinsUpdated() const { return purchase_->OnUserCoinsUpdated(); }
    const Rx::Observable<UserResources>& OnPowerUpTraded() const { return trade_.OnTradePowerUp(); }
    const Rx::Observable<std::vector<PowerUpProduct>>& OnPowerUpsProductsFetched() const {
        return shop_.OnPowerUpsProductsFetched();
    }
    const Rx::Observable<ClaimedReward>& OnRewardReceived() const { return reward_.OnRewardReceived(); }
    const Rx::Observable<TimeSpan>& OnUpdateRewardTime() const { return reward_.OnUpdateRewardTime(); }
    const Rx::Observable<Rx::Unit>& OnRewardReady() const { return reward_.OnRewardReady(); }
    const Rx::Observable<Rx::Unit>& OnRewardNotReady() const { return reward_.OnRewardNotReady(); }
    // Also merged into OnUserResourcesUpdated, so a listener of both gets each bundle balance
    // twice.
    Rx::Observable<UserResources> OnOfferBundlePurchased() const { return purchase_->OnUserResourcesUpdated(); }
    const Rx::Observable<std::vector<IapProduct>>& OnOfferBundlesIapFetched() const {
        return shop_.OnOfferBundleIapFetched();
    }
    const Rx::Observable<std::vector<IapProduct>>& OnCoinsIapFetched() const { return shop_.OnCoinsIapFetched(); }
    const Rx::Observable<std::vector<IapProduct>>& OnAdsFreeIapFetched() const { return shop_.OnAdsFreeIapFetched(); }
    Rx::Observable<Rx::Unit> OnUserAdsFree() const { return purchase_->OnUserAdsFree(); }
    // Anything that waits for an ads-free purchase has to listen here as well as to OnUserAdsFree,
    // because a purchase reports on at most one of them.
    Rx::Observable<Rx::Unit> OnUserAdsFreeUnread() const { return purchase_->OnUserAdsFreeUnread(); }

private:
    // The subjects stay above the use cases: members are built in declaration order, and the use
    // cases receive these subjects in their constructors.
    Rx::Subject<Rx::Unit> checkReward_;
    Rx::Subject<Rx::Unit> checkPowerUps_;
    Rx::Subject<Rx::Unit> loadShop_;
    Rx::Subject<Rx::Unit> loadResources_;
    Rx::Subject<TradeRequest> tradePowerUp_;
    Rx::Subject<PowerUp> consumePowerUp_;
    Rx::Subject<Rx::Unit> sendConsumedPowerUps_;
    Rx::Subject<Rx::Unit> checkNextRewardTime_;
    Rx::Subject<IncomingIap> purchaseProduct_;
    Rx::Subject<std::string> purchaseIapBundle_;

    // The qualified type names are needed because methods such as CheckReward hide the classes of
    // the same name. A use case must stand below those whose outputs it takes: check_ after
    // consume_, purchase_ after shop_, update_ after reward_ and trade_.
    Domain::CheckReward reward_;
    Domain::LoadShop shop_;
    Domain::TradePowerUp trade_;
    Domain::ConsumePowerUp consume_;
    Domain::CheckPowerUps check_;
    Domain::SendConsumedPowerUps send_;
    std::unique_ptr<Domain::PurchaseProduct> purchase_;
    Domain::UpdateResources update_;
    Rx::Observable<PowerUpAmounts> onPowerUpAmountsUpdated_;
    Rx::Observable<PowerUpAmounts> onPowerUpsWereConsumed_;
    Rx::Observable<UserResources> onUserResourcesUpdated_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Metagame::Domain
