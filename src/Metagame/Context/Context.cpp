/*
 * Builds one player's economy and connects it by subscriptions: signals from the coordinator and
 * clicks from the presenters go into the facade, and the facade's streams come back to the
 * presenters, the views and the outgoing subjects. Setup may be run again for another player; it
 * first ends the old subscriptions and frees the old objects. The incoming and outgoing subjects
 * belong to the context and outlive each set-up, so the coordinator can keep its observers. The
 * lambdas hold plain references to the facade and the presenters, which is why subscriptions must
 * end before those objects do.
 */
#include "Metagame/Context/Context.h"

#include <utility>

#include "Metagame/Domain/Services/InGamePowerUps.h"

namespace Korvane::Tallorin::Metagame {
namespace {

namespace Dto = Domain::Services::Dto;
using Delivery::Engine::Buttons;
using Rx::Unit;

// A result stream that goes on after an error: the failed result alone is dropped.
template <class T>
Rx::Observable<T> ResubscribedAfterError(Rx::Observable<T> source) {
    // An error ends an Rx subscription, so the handler subscribes to the source again and wraps it
    // again for the next error. With results ok, failed, ok, the subscriber sees two events
    // instead of one. The source must not fail at the moment of subscribing, or this would repeat
    // without end.
    return source.CatchAll([source](const std::exception_ptr&) { return ResubscribedAfterError(source); });
}

Game::Delivery::Engine::PowerUpsView::Counts CountsOf(const Dto::PowerUpAmounts& amounts) {
    Game::Delivery::Engine::PowerUpsView::Counts counts;
    for (const auto& [type, amount] : amounts) counts[type] = amount;
    return counts;
}

Dto::ResourceAcquired AcquiredOf(const Dto::PowerUpBundle& bundle) {
    return {Dto::ToResourceType(bundle.Type), bundle.Quantity};
}

Dto::ResourceAcquired AcquiredOf(const Dto::Reward& reward) {
    return {reward.ResourceType(), reward.amount};
}

}  // namespace

// Ends the subscriptions while the facade and the presenters that their lambdas refer to are still
// alive.
Context::~Context() {
    Dispose();
}

// Harmless on an empty list, as at the first Setup, and clearing afterwards keeps an old
// subscription from being disposed twice.
void Context::Dispose() {
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

void Context::Setup(const EconomyServices& services) {
    // 1. The previous player's economy hears nothing more, and goes: its presenters before the facade they read.
    Dispose();
    // The exact reverse of the build order below. The updater was made over the mission core, and
    // the shop presenter over the facade's trade stream, so each user goes before what it uses.
    missionUpdater_.reset();
    rewardPresenter_.reset();
    coreMission_.reset();
    shopPresenter_.reset();
    core_.reset();
    // Has to be set before the facade and the mission core are built, because both are given this
    // bus's observer; subscription 31 listens on the same bus.
    errorBus_ = services.ErrorBus;

    // 2-9. The set-up's stock, facade and presenters.
    auto stock = std::make_shared<Domain::Services::InMemoryPowerUps>();
    core_ = std::make_unique<Domain::Core>(errorBus_.AsObserver(), services.IgnorableErrorBus.AsObserver(),
                                           services.AccountService, services.RewardTimeService, services.ShopService,
                                           services.ShopIAPService, services.ResourcesService, services.RewardService,
                                           stock, services.LocalNotificationService, services.ShopMetrics,
                                           services.LocalizationService, services.AdsDisabler, services.Platform);
    // The reference stays valid until the next Setup resets core_, and by then Dispose has ended
    // each subscription that captured it. A new lambda that captures it must therefore go into
    // subscriptions_ as well.
    auto& core = *core_;
    shopPresenter_ = std::make_unique<Delivery::Presentation::ShopPresenter>(
        core.OnPowerUpTraded(), ShopView, NavigateShopView, ShopResourcesView, BusyScreen,
        services.PopupPresenterService, services.DeviceBackService, SoundEffects, services.AdsDisabler);
    auto& shop = *shopPresenter_;
    coreMission_ = std::make_shared<Dashboard::Missions::CoreMission>(
        errorBus_.AsObserver(), services.MissionService, services.MissionsTimeService, services.MissionMetrics,
        services.LocalNotificationService, services.LocalizationService);
    if (NavigateShopView) NavigateShopView->Initialize(services.Timeline);
    rewardPresenter_ =
        std::make_unique<Delivery::Presentation::RewardPresenter>(rewardSelectorView, NavigationBarView, SoundEffects);
    auto& reward = *rewardPresenter_;
    // Without a factory, the back key still gets an observer, one that does nothing, so
    // subscription 32 needs no check of its own.
    const auto showExitPopup = ExitPopup ? ExitPopup(services) : Rx::Observer<Unit>::Create([](Unit) {});
    missionUpdater_ = std::make_unique<Dashboard::MissionUpdater>(coreMission_);
    // A custom input replaces the updater's own observer rather than adding to it: the factory is
    // handed the updater and has to pass the event on if the updater should still hear it.
    const auto missionPowerUpUsed =
        MissionPowerUpUsed ? MissionPowerUpUsed(*missionUpdater_) : missionUpdater_->PowerupUsed();
    // Replaced at every set-up. A subscriber from an earlier set-up stays on the earlier facade's
    // stream, so OnIAPProductsFetched has to be read again after Setup.
    onIAPProductsFetched_ = core.OnOfferBundlesIapFetched();

    // 10. The 32 subscriptions of the set-up, in order.
    auto& subs = subscriptions_;
    // Local copies for the lambdas to capture: services is a reference that need not outlive this
    // call, while the events arrive later.
    const auto gameplay = services.GameplayMetrics;
    const auto users = services.UserMetrics;
    const auto resources = services.ResourcesService;
    const auto powerUpsView = PowerUpsView;
    const auto singlePlayerView = SinglePlayerPowerUpsView;
    const auto shopResources = ShopResourcesView;
    const auto powerUpsConsumed = powerUpsConsumed_;

    // 1: regained focus re-asks the next reward's time while the shop shows.
    subs.push_back(services.ApplicationFocus.Where([this](bool) { return ShowingShop(); }).Subscribe([&core](bool) {
        // The focus value is not looked at. What counts is whether the shop shows when the event
        // arrives, so the event sent at subscription asks nothing while the shop is hidden.
        core.CheckNextRewardTime().OnNext(Rx::unit);
    }));
    // 2-7: the daily reward between the facade and its section.
    subs.push_back(reward.OnDailyRewardSelected().Subscribe([&core, &shop](Buttons) {
        // The panel goes up before the reward is asked for, so the wait for the answer happens on
        // a visible panel.
        shop.ShowRewardPanel();
        core.CheckReward().OnNext(Rx::unit);
    }));
    subs.push_back(reward.OnDailyRewardClaimed().Subscribe([&shop](Unit) { shop.HideRewardPanel(); }));
    subs.push_back(core.OnRewardReady().Subscribe([&reward](Unit) { reward.EnableRewards(); }));
    subs.push_back(core.OnRewardNotReady().Subscribe([&reward](Unit) { reward.DisableRewards(); }));
    // The reward is paired with the button picked last, which tells the presenter where to show
    // it. The metric sits before the pairing, so a reward with no earlier pick is still counted,
    // though it populates nothing.
    subs.push_back(core.OnRewardReceived()
                       .Do([users](const Dto::ClaimedReward& claimed) {
                           if (users) users->ClaimedReward(claimed.awarded.resource);
                       })
                       .WithLatestFrom(reward.OnDailyRewardSelected(),
                                       [](const Dto::ClaimedReward& claimed, Buttons button) {
                                           return std::make_pair(claimed, button);
                                       })
                       .Subscribe([&reward](const std::pair<Dto::ClaimedReward, Buttons>& claim) {
                           reward.Populate(claim.first, claim.second);
                       }));
    subs.push_back(core.OnUpdateRewardTime().Subscribe(
        [&reward](Domain::Services::TimeSpan span) { reward.UpdateTimerReward(span); }));
    // 8-11: the rounds' power-up buttons and the stock.
    subs.push_back(checkPowerUps_.Subscribe([&core](Unit) { core.CheckPowerUps().OnNext(Rx::unit); }));
    // A missing view becomes a stream without events, so the merge below works with both views,
    // one or neither.
    const auto uses = powerUpsView ? powerUpsView->OnUsePowerUp() : Rx::Observable<Dto::PowerUp>::Never();
    const auto singlePlayerUses =
        singlePlayerView ? singlePlayerView->OnUsePowerUp() : Rx::Observable<Dto::PowerUp>::Never();
    subs.push_back(uses.Merge(singlePlayerUses).Subscribe([&core, gameplay](Dto::PowerUp type) {
        // The use is counted before the facade hears of it, so the metric does not depend on how
        // the facade handles it.
        if (gameplay) gameplay->PowerUpConsumed(type);
        core.ConsumePowerUp().OnNext(type);
    }));
    subs.push_back(
        core.OnPowerUpAmountsUpdated().Subscribe([powerUpsView, singlePlayerView](const Dto::PowerUpAmounts& amounts) {
            // Converted once, so the buttons of both views show the same stock.
            const auto counts = CountsOf(amounts);
            if (powerUpsView) powerUpsView->UpdatePowerUps(counts);
            if (singlePlayerView) singlePlayerView->UpdatePowerUps(counts);
        }));
    // The new balance is not read here; a trade merely prompts another check, and the amounts the
    // facade publishes reach the buttons through subscription 10.
    subs.push_back(core.OnPowerUpTraded().Subscribe(
        [&core](const Dto::UserResources&) { core.CheckPowerUps().OnNext(Rx::unit); }));
    // 12-14: trades and the feedback of what was acquired.
    subs.push_back(shop.OnTradePowerUp().Subscribe(core.TradePowerUp()));
    subs.push_back(shop.OnTradePowerUpSuccessful().Subscribe([shopResources](const Dto::PowerUpBundle& bundle) {
        if (shopResources) shopResources->ShowBoughtFeedBackAnimation(AcquiredOf(bundle));
    }));
    // A second listener on the stream of subscription 6. It needs no selected button, so the
    // feedback plays even when that pairing yields nothing.
    subs.push_back(core.OnRewardReceived().Subscribe([shopResources](const Dto::ClaimedReward& claimed) {
        if (shopResources) shopResources->ShowRewardFeedBackAnimation(AcquiredOf(claimed.awarded));
    }));
    // 15-16: opening the shop, and every new balance.
    subs.push_back(openShop_.Subscribe([&core, &shop](Unit) {
        // Every opening asks for a load, in addition to the one that readyToLoad_ asks for.
        core.LoadShop().OnNext(Rx::unit);
        shop.ResetShopNavigation();
    }));
    subs.push_back(
        core.OnUserResourcesUpdated().Subscribe([&core, &shop, shopResources](const Dto::UserResources& balance) {
            shop.UpdateCoins(balance.Coins);
            // The power-ups are checked again on each balance, even when the coins are unchanged.
            core.CheckPowerUps().OnNext(Rx::unit);
            if (shopResources) shopResources->UpdateResources(balance);
        }));
    // 17-19: confirmed store purchases; a failed result is dropped and later purchases still count.
    subs.push_back(ResubscribedAfterError(core.OnUserCoinsUpdated()).Subscribe([&shop](std::int32_t coins) {
        shop.TransactionSuccessful().OnNext(Rx::unit);
        shop.UpdateCoins(coins);
    }));
    // Listeners outside the economy are told before the shop's own transaction is. The balance in
    // the event is not used.
    subs.push_back(ResubscribedAfterError(core.OnOfferBundlePurchased()).Subscribe([this, &shop](const Dto::UserResources&) {
        onOfferBundleTransactionSuccessful_.OnNext(Rx::unit);
        shop.TransactionSuccessful().OnNext(Rx::unit);
    }));
    subs.push_back(ResubscribedAfterError(core.OnUserAdsFree()).Subscribe([&shop](Unit) {
        shop.PresentAdsFree();
        shop.TransactionSuccessful().OnNext(Rx::unit);
    }));
    // 20-23: the catalogue's lists.
    subs.push_back(core.OnCoinsIapFetched().Subscribe(
        [&shop](const std::vector<Dto::IapProduct>& products) { shop.PopulateCoins(products); }));
    subs.push_back(core.OnAdsFreeIapFetched().Subscribe(
        [&shop](const std::vector<Dto::IapProduct>& products) { shop.PopulateAdsFree(products); }));
    // The same facade stream that OnIAPProductsFetched hands out, so the shop and outside
    // listeners get the same bundles.
    subs.push_back(core.OnOfferBundlesIapFetched().Subscribe(
        [&shop](const std::vector<Dto::IapProduct>& products) { shop.PopulateBundles(products); }));
    subs.push_back(core.OnPowerUpsProductsFetched().Subscribe(
        [&shop](const std::vector<Dto::PowerUpProduct>& products) { shop.PopulatePowerUps(products); }));
    // 24-26: the coordinator's signals.
    subs.push_back(finishGame_.Subscribe([&core](Unit) { core.SendConsumedPowerUps().OnNext(Rx::unit); }));
    subs.push_back(updateResources_.Subscribe([&core](Unit) { core.LoadResources().OnNext(Rx::unit); }));
    // The reset comes first, so that whatever the two requests bring back meets a section already
    // reset.
    subs.push_back(readyToLoad_.Subscribe([&core, &reward](Unit) {
        reward.ResetAnimations();
        core.LoadShop().OnNext(Rx::unit);
        core.CheckNextRewardTime().OnNext(Rx::unit);
    }));
    // 27: each game's uses reported as soon as it ends; a failed report ends that report alone, unsignalled.
    subs.push_back(core.OnPowerUpsWereConsumed()
                       .SelectMany([resources](const Dto::PowerUpAmounts& amounts) {
                           // The catch belongs to the single report. Placed after SelectMany, it
                           // would end the whole subscription at the first failure, and later
                           // games would go unreported. Reports are not queued, so those of two
                           // games may overlap. A game without uses is reported too, unlike in
                           // subscription 28.
                           return resources
                               ->ConsumePowerUps(Dto::ConsumedPowerUpsExtensions::ToConsumedPowerUps(amounts))
                               .CatchAll([](const std::exception_ptr&) { return Rx::Observable<Unit>::Empty(); });
                       })
                       .Subscribe([powerUpsConsumed](Unit) { powerUpsConsumed.OnNext(Rx::unit); }));
    // 28: a game with uses counts for the daily missions.
    subs.push_back(core.OnPowerUpsWereConsumed()
                       .Where([](const Dto::PowerUpAmounts& amounts) { return !amounts.empty(); })
                       .Subscribe([missionPowerUpUsed](const Dto::PowerUpAmounts&) {
                           // Fed by the game's uses and not by the backend's answer, so a game
                           // counts for the missions even when its report failed.
                           missionPowerUpUsed.OnNext(Rx::unit);
                       }));
    // 29-30: store purchases from the shop, the dashboard and the in-app message.
    subs.push_back(shop.OnBuyCoins()
                       .Merge(shop.OnBuyOfferBundle(), shop.OnBuyAdsFree(),
                              onBuyOfferBundleFromDashboard_.AsObservable().Do(
                                  [&shop](const Dto::IncomingIap& purchase) { shop.NotePurchase(purchase); }))
                       .Subscribe(core.PurchaseProduct()));
    // The message offer arrives as a bare text and not as an IncomingIap, so it cannot join the
    // merge above and has a facade input of its own. The shop is not told of it through
    // NotePurchase, as it is for a dashboard purchase.
    subs.push_back(buyInAppMessageOffer_.Subscribe(core.PurchaseIapBundle()));
    // 31: any error, from anywhere, takes the busy overlay down; so does a credited removal of ads whose flag could
    // not be read again, which shows nothing else.
    subs.push_back(errorBus_.AsObservable().AsUnit().Merge(core.OnUserAdsFreeUnread()).Subscribe([&shop](Unit) {
        // Errors on the ignorable bus are not merged in here, so this subscription leaves the
        // overlay up for them.
        shop.HideBusyScreen();
    }));
    // 32: the back key on the shop with no popup open offers to leave the app.
    subs.push_back(shop.OnProcessBack().Subscribe(showExitPopup));
}

}  // namespace Korvane::Tallorin::Metagame
