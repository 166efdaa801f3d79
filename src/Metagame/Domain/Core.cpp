#include "Metagame/Domain/Core.h"

namespace Korvane::Tallorin::Metagame::Domain {

Core::Core(ErrorBus errorBus, ErrorBus ignorableErrorBus,
           std::shared_ptr<Tallorin::Services::AccountService> accountService,
           std::shared_ptr<Services::RewardTimeService> rewardTimeService,
           std::shared_ptr<Services::ShopService> shopService, std::shared_ptr<Services::ShopIAPService> shopIAPService,
           std::shared_ptr<Services::ResourcesService> resourcesService,
           std::shared_ptr<Services::RewardService> rewardService, std::shared_ptr<InGamePowerUps> inGamePowerUps,
           std::shared_ptr<Services::LocalNotificationService> localNotificationService,
           std::shared_ptr<Services::ShopMetricsService> shopMetricsService,
           std::shared_ptr<Shell::Registry::LocalizationService> localizationService,
           std::shared_ptr<Services::AdsDisabler> adsDisabler, StorePlatform platform)
    // The daily reward.
    : reward_(checkNextRewardTime_, checkReward_, errorBus, rewardService, rewardTimeService, localNotificationService,
              localizationService),
      // The catalogue and the trades.
      shop_(loadShop_, errorBus, shopService, shopIAPService, platform),
      trade_(tradePowerUp_, errorBus, shopService, shopMetricsService),
      // Every accepted use republishes the stock; every use request, accepted or not, is counted for the report.
      consume_(consumePowerUp_, inGamePowerUps),
      check_(checkPowerUps_.AsObservable().Merge(consume_.OnPowerUpConsumed()), inGamePowerUps),
      send_(sendConsumedPowerUps_, consumePowerUp_),
      // Store purchases listen at once.
      purchase_(std::make_unique<Domain::PurchaseProduct>(
          purchaseProduct_, purchaseIapBundle_, shop_.OnOfferBundleIapFetched(), errorBus, ignorableErrorBus,
          shopIAPService, shopService, accountService, shopMetricsService, adsDisabler)),
      // A shop load, an explicit refresh and every claimed reward re-read the balance; a trade's reply is written
      // like a fetched one. A bundle's balance bypasses the counters.
      update_(Rx::Observable<Rx::Unit>::Merge(
                  {loadShop_.AsObservable(), loadResources_.AsObservable(), reward_.OnRewardReceived().AsUnit()}),
              trade_.OnTradePowerUp(), errorBus, resourcesService, accountService, inGamePowerUps) {
    onPowerUpAmountsUpdated_ = check_.OnPowerUpsAmountsUpdated();
    onPowerUpsWereConsumed_ = send_.OnSummarizeConsumedPowerUps();
    onUserResourcesUpdated_ = update_.OnUserResourcesUpdated().Merge(purchase_->OnUserResourcesUpdated());
    // Store errors reach the error bus through the facade of the current set-up only.
    own_.Add(
        shopIAPService->OnPurchaseError().Subscribe([errorBus](const std::exception_ptr& e) { errorBus.OnNext(e); }));
}

Core::~Core() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Metagame::Domain
