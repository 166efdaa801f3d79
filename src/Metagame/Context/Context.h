#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/MissionUpdater.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Infrastructure/GameplayMetrics.h"
#include "Metagame/Delivery/Engine/NavigateShopView.h"
#include "Metagame/Delivery/Engine/RewardSelectorView.h"
#include "Metagame/Delivery/Engine/ShopResourcesView.h"
#include "Metagame/Delivery/Engine/ShopView.h"
#include "Metagame/Delivery/Presentation/BusyScreen.h"
#include "Metagame/Delivery/Presentation/ClaimRewardMarks.h"
#include "Metagame/Delivery/Presentation/RewardPresenter.h"
#include "Metagame/Delivery/Presentation/ShopPresenter.h"
#include "Metagame/Domain/Core.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Navigation/PopupPresenterService.h"
#include "Shell/Navigation/UserMetrics.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Metagame {

// What one set-up of the economy reads of the service registry.
struct EconomyServices {
    Rx::Subject<std::exception_ptr> ErrorBus;
    Rx::Subject<std::exception_ptr> IgnorableErrorBus;
    std::shared_ptr<Game::Infrastructure::GameplayMetrics> GameplayMetrics;
    std::shared_ptr<Shell::Navigation::UserMetrics> UserMetrics;
    std::shared_ptr<Domain::Services::ShopService> ShopService;
    std::shared_ptr<Domain::Services::ResourcesService> ResourcesService;
    std::shared_ptr<Domain::Services::RewardService> RewardService;
    std::shared_ptr<Domain::Services::ShopIAPService> ShopIAPService;
    std::shared_ptr<Tallorin::Services::AccountService> AccountService;
    std::shared_ptr<Domain::Services::ShopMetricsService> ShopMetrics;
    std::shared_ptr<Domain::Services::RewardTimeService> RewardTimeService;
    std::shared_ptr<Domain::Services::LocalNotificationService> LocalNotificationService;
    std::shared_ptr<Shell::Registry::LocalizationService> LocalizationService;
    std::shared_ptr<Domain::Services::AdsDisabler> AdsDisabler;
    std::shared_ptr<Stories::Services::MissionService> MissionService;
    std::shared_ptr<Dashboard::Missions::MissionsTimeService> MissionsTimeService;
    std::shared_ptr<Dashboard::Missions::MissionMetrics> MissionMetrics;
    std::shared_ptr<Shell::Navigation::PopupPresenterService> PopupPresenterService;
    std::shared_ptr<Shell::Registry::DeviceBackService> DeviceBackService;
    // Frame durations in seconds, and the application's focus (true at subscription and at each regained focus).
    Rx::Observable<float> Timeline;
    Rx::Observable<bool> ApplicationFocus;
    Domain::Services::Dto::StorePlatform Platform = Domain::Services::Dto::RunningPlatform();
};

// Composes the economy once per signed-in player: a fresh stock, the facade, the shop's and the reward's
// presenters, wired to the scene's views, to the rounds' power-up buttons and to one another. The coordinator meets
// it only through the subjects and streams below.
class Context {
public:
    // Builds the set-up's leave-the-app popup over the set-up's services and answers the observer that opens it
    // (which keeps it alive).
    using ExitPopupFactory = std::function<Rx::Observer<Rx::Unit>(const EconomyServices&)>;
    // Told of every game with uses of power-ups; unset, the set-up's own mission updater hears them.
    using PowerUpUsedInput = std::function<Rx::Observer<Rx::Unit>(Dashboard::MissionUpdater&)>;

    // Scene references.
    std::shared_ptr<Game::Delivery::Engine::PowerUpsView> PowerUpsView;
    std::shared_ptr<Game::Delivery::Engine::PowerUpsView> SinglePlayerPowerUpsView;
    std::shared_ptr<Delivery::Engine::ShopView> ShopView;
    std::shared_ptr<Delivery::Engine::ShopResourcesView> ShopResourcesView;
    std::shared_ptr<Delivery::Engine::NavigateShopView> NavigateShopView;
    std::shared_ptr<Delivery::Presentation::BusyScreen> BusyScreen;
    std::shared_ptr<Delivery::Engine::RewardSelectorView> rewardSelectorView;
    std::shared_ptr<Delivery::Presentation::ClaimRewardMarks> NavigationBarView;
    ExitPopupFactory ExitPopup;
    PowerUpUsedInput MissionPowerUpUsed;
    std::shared_ptr<Shell::Audio::SFXManager> SoundEffects;

    Context() = default;
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void Setup(const EconomyServices& services);

    Rx::Observer<Rx::Unit> CheckPowerUps() const { return checkPowerUps_.AsObserver(); }
    Rx::Observer<Rx::Unit> OpenShop() const { return openShop_.AsObserver(); }
    Rx::Observer<Rx::Unit> FinishGame() const { return finishGame_.AsObserver(); }
    Rx::Observer<Rx::Unit> ReadyToLoad() const { return readyToLoad_.AsObserver(); }
    Rx::Observer<Rx::Unit> UpdateResources() const { return updateResources_.AsObserver(); }
    Rx::Observer<Domain::Services::Dto::IncomingIap> OnBuyOfferBundleFromDashboard() const {
        return onBuyOfferBundleFromDashboard_.AsObserver();
    }
    Rx::Observer<std::string> BuyInAppMessageOffer() const { return buyInAppMessageOffer_.AsObserver(); }
    Rx::Observable<Rx::Unit> PowerUpsConsumed() const { return powerUpsConsumed_.AsObservable(); }
    Rx::Observable<Rx::Unit> OnOfferBundleTransactionSuccessful() const {
        return onOfferBundleTransactionSuccessful_.AsObservable();
    }
    // The current set-up's offer bundles of every catalogue load.
    const Rx::Observable<std::vector<Domain::Services::Dto::IapProduct>>& OnIAPProductsFetched() const {
        return onIAPProductsFetched_;
    }

    bool ShowingShop() const { return ShopView && ShopView->IsActive(); }
    std::size_t Subscriptions() const { return subscriptions_.size(); }

private:
    void Dispose();

    Rx::Subject<Rx::Unit> checkPowerUps_, openShop_, finishGame_, readyToLoad_, updateResources_;
    Rx::Subject<Domain::Services::Dto::IncomingIap> onBuyOfferBundleFromDashboard_;
    Rx::Subject<std::string> buyInAppMessageOffer_;
    Rx::Subject<Rx::Unit> powerUpsConsumed_, onOfferBundleTransactionSuccessful_;
    Rx::Observable<std::vector<Domain::Services::Dto::IapProduct>> onIAPProductsFetched_ =
        Rx::Observable<std::vector<Domain::Services::Dto::IapProduct>>::Never();

    Rx::Subject<std::exception_ptr> errorBus_;
    // Declared in the order they are built; the subscriptions go before any of them.
    std::unique_ptr<Domain::Core> core_;
    std::unique_ptr<Delivery::Presentation::ShopPresenter> shopPresenter_;
    std::shared_ptr<Dashboard::Missions::CoreMission> coreMission_;
    std::unique_ptr<Delivery::Presentation::RewardPresenter> rewardPresenter_;
    std::unique_ptr<Dashboard::MissionUpdater> missionUpdater_;
    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::Metagame
