/*
 * Drives the metagame facade Core against in-memory fakes and checks what comes out of it. A test
 * queues replies on the fakes, pushes into Core's input observers, then reads the Recorders on its
 * output streams beside the logs kept by the account, metrics, store and the two error buses. A
 * Recorder has to be subscribed before the trigger it is to see, and a reply queued before the
 * step that asks for it. Countdown time moves only through Tick, so no test waits on a real clock.
 */
#include <gtest/gtest.h>

#include "Metagame/Domain/Core.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/Fakes.h"
#include "Metagame/Infrastructure/EngineRewardTimeService.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

using Domain::Core;
using Dto::IapBoughtFrom;
using Dto::IapProduct;
using Dto::IncomingIap;
using Dto::PowerUp;
using Dto::PowerUpAmounts;
using Korvane::Testing::Recorder;
using namespace std::chrono_literals;

// One id serves as both the catalogue id and the store entry's id, so a marker such as coinpack or
// bundle sorts the product the same way whichever of the two is read. Both platforms get the same
// entry.
Dto::Product StoreProduct(const std::string& id, const std::string& storeProductId) {
    Dto::Product product;
    product.Id = id;
    product.Items = std::make_shared<const std::vector<Dto::ProductItem>>(
        std::vector<Dto::ProductItem>{{"coins", 100}, {"mark word", 2}});
    product.IOSIap = Dto::Iap{id, storeProductId, 1.99};
    product.AndroidIap = product.IOSIap;
    return product;
}

// The facade over answering fakes and a one-second timeline driven by hand.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        busLog = errorBus.Subscribe([this](const std::exception_ptr& e) { reported.push_back(e); });
        ignorableLog = ignorableBus.Subscribe([this](const std::exception_ptr& e) { ignored.push_back(e); });
        Build();
    }
    // The log vectors are declared after their subjects and are therefore destroyed before them.
    // Cutting the subscriptions here keeps a late error from being appended to a vector that is
    // already gone.
    void TearDown() override {
        busLog.Dispose();
        ignorableLog.Dispose();
    }

    // Replaces Core but keeps the fakes, the buses and the timeline, so their logs and stock carry
    // over. A test that builds again has to clear whatever it wants to count from zero.
    void Build() {
        // Without the reset, make_unique would finish the new Core before the assignment destroyed
        // the old one, and for that time two of them would share the same store and timeline.
        core.reset();
        core = std::make_unique<Core>(errorBus.AsObserver(), ignorableBus.AsObserver(), account, rewardTime, shop,
                                      store, resources, rewards, stock, notifications, metrics, localization,
                                      adsDisabler, Dto::StorePlatform::Editor);
    }
    // One second passes on the shared timeline.
    void Tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) timeline.OnNext(TimeSpan(1));
    }
    static std::vector<int> Seconds(const std::vector<TimeSpan>& spans) {
        std::vector<int> seconds;
        for (auto span : spans) seconds.push_back(static_cast<int>(span.count()));
        return seconds;
    }

    Rx::Subject<std::exception_ptr> errorBus;
    Rx::Disposable busLog;
    std::vector<std::exception_ptr> reported;
    Rx::Subject<std::exception_ptr> ignorableBus;
    Rx::Disposable ignorableLog;
    std::vector<std::exception_ptr> ignored;
    // Has to stay above rewardTime, whose initialiser already calls AsObservable on it.
    Rx::Subject<TimeSpan> timeline;
    std::shared_ptr<RecordingAccount> account = std::make_shared<RecordingAccount>();
    std::shared_ptr<Infrastructure::EngineRewardTimeService> rewardTime =
        std::make_shared<Infrastructure::EngineRewardTimeService>(timeline.AsObservable());
    std::shared_ptr<FakeShopService> shop = std::make_shared<FakeShopService>();
    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();
    std::shared_ptr<FakeResourcesService> resources = std::make_shared<FakeResourcesService>();
    std::shared_ptr<FakeRewardService> rewards = std::make_shared<FakeRewardService>();
    std::shared_ptr<InMemoryPowerUps> stock = std::make_shared<InMemoryPowerUps>();
    std::shared_ptr<RecordingNotifications> notifications = std::make_shared<RecordingNotifications>();
    std::shared_ptr<RecordingShopMetrics> metrics = std::make_shared<RecordingShopMetrics>();
    std::shared_ptr<TableLocalization> localization = std::make_shared<TableLocalization>();
    std::shared_ptr<FakeAdsDisabler> adsDisabler = std::make_shared<FakeAdsDisabler>();
    // Declared last so that it is destroyed first, while the buses it reports into still exist.
    std::unique_ptr<Core> core;
};

// ---- balance and stock -------------------------------------------------------------------------------------------

TEST_F(CoreTest, OneShopLoadSendsTheCatalogueAndTheBalanceRequests) {
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    Recorder<std::vector<Dto::PowerUpProduct>> powerUps(core->OnPowerUpsProductsFetched());
    Recorder<std::vector<IapProduct>> coins(core->OnCoinsIapFetched());
    Recorder<std::vector<IapProduct>> bundles(core->OnOfferBundlesIapFetched());
    Recorder<std::vector<IapProduct>> adsFree(core->OnAdsFreeIapFetched());
    // The id bundle_ads carries two markers, so this product is expected in the bundle list and in
    // the ads-free list.
    shop->products.Value({StoreProduct("coinpack_small", "com.coins"), StoreProduct("bundle_ads", "com.noads")});
    // The members are Coins, MarkWord, DoubleScore, SuggestWords, GrantWords and TimeFreeze, in
    // that order. Six different numbers make a swapped pair show up in the writes below.
    resources->balances.Value({10, 1, 2, 3, 4, 5});
    core->LoadShop().OnNext(Rx::unit);
    EXPECT_EQ(shop->products.calls, 1);
    EXPECT_EQ(resources->balances.calls, 1);
    EXPECT_EQ(store->loads.size(), 1u);  // once per fetch, whatever listens
    ASSERT_EQ(coins.Values().size(), 1u);
    EXPECT_EQ(coins.Values()[0].size(), 1u);
    EXPECT_EQ(bundles.Values()[0].size(), 1u);
    EXPECT_EQ(adsFree.Values()[0].size(), 1u);
    EXPECT_EQ(balances.Values(), (std::vector<UserResources>{{10, 1, 2, 3, 4, 5}}));
    // The counters in their order, then the stock.
    EXPECT_EQ(account->writes, (std::vector<std::string>{"MarkWord=1", "GrantWords=4", "TimeFreeze=5", "DoubleScore=2",
                                                         "SuggestWords=3", "Coins=10"}));
    EXPECT_EQ(stock->GetAmount(PowerUp::TimeFreeze), 5);
}

// Queued replies are used up in order: the first trigger meets the failure, the second the
// balance. The failure must not end the output streams, so both listeners still get the later
// balance.
TEST_F(CoreTest, AFailedFetchGoesOntoTheBusOnceAndTheNextTriggerFetchesAgain) {
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    Recorder<UserResources> secondListener(core->OnUserResourcesUpdated());
    resources->balances.Fail("offline");
    resources->balances.Value({3, 0, 0, 0, 0, 0});
    core->LoadResources().OnNext(Rx::unit);
    core->LoadResources().OnNext(Rx::unit);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(balances.Values().size(), 1u);
    EXPECT_EQ(secondListener.Values().size(), 1u);
    EXPECT_EQ(account->writes.size(), 6u);  // once per balance, not per listener
}

TEST_F(CoreTest, AUseAtZeroStockIsCountedButNotRepublished) {
    Recorder<PowerUpAmounts> amounts(core->OnPowerUpAmountsUpdated());
    Recorder<PowerUpAmounts> consumed(core->OnPowerUpsWereConsumed());
    stock->Update(PowerUp::DoubleScore, 1);
    core->ConsumePowerUp().OnNext(PowerUp::DoubleScore);
    core->ConsumePowerUp().OnNext(PowerUp::DoubleScore);  // none left
    core->ConsumePowerUp().OnNext(PowerUp::MarkWord);     // none at all
    EXPECT_EQ(amounts.Values().size(), 1u);
    EXPECT_EQ(stock->GetAmount(PowerUp::DoubleScore), 0);
    // Sending closes the window of counted uses and starts an empty one. This window holds two
    // DoubleScore uses although only one was in stock, plus one MarkWord, in the order of their
    // first use.
    core->SendConsumedPowerUps().OnNext(Rx::unit);
    core->SendConsumedPowerUps().OnNext(Rx::unit);  // a game without uses: nothing
    EXPECT_EQ(consumed.Values(), (std::vector<PowerUpAmounts>{{{PowerUp::DoubleScore, 2}, {PowerUp::MarkWord, 1}}}));
}

TEST_F(CoreTest, EachListenerCountsTheUsesInWindowsOfItsOwn) {
    Recorder<PowerUpAmounts> first(core->OnPowerUpsWereConsumed());
    core->ConsumePowerUp().OnNext(PowerUp::TimeFreeze);
    // Subscribes after the TimeFreeze use, so its window starts empty and misses it, while the
    // first listener's window holds both uses. One send closes both windows.
    Recorder<PowerUpAmounts> late(core->OnPowerUpsWereConsumed());
    core->ConsumePowerUp().OnNext(PowerUp::GrantWords);
    core->SendConsumedPowerUps().OnNext(Rx::unit);
    EXPECT_EQ(first.Values(), (std::vector<PowerUpAmounts>{{{PowerUp::TimeFreeze, 1}, {PowerUp::GrantWords, 1}}}));
    EXPECT_EQ(late.Values(), (std::vector<PowerUpAmounts>{{{PowerUp::GrantWords, 1}}}));
}

// ---- trades ------------------------------------------------------------------------------------------------------

TEST_F(CoreTest, ATradeIsCountedThenWrittenIntoTheCountersAndAFailedOneTouchesNothing) {
    Recorder<UserResources> traded(core->OnPowerUpTraded());
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    shop->trades.Fail("CouldNotTrade");
    // The reply is a balance of 50 coins and 5 SuggestWords, which the stock and counters take
    // over. The 50 in the trade event comes from here too, as the request carries only two ids.
    shop->trades.Value({50, 0, 0, 5, 0, 0});
    core->TradePowerUp().OnNext({"suggest_words_5", "coins"});
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(metrics->events.empty());
    EXPECT_TRUE(account->writes.empty());
    core->TradePowerUp().OnNext({"suggest_words_5", "coins"});
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"trade suggest_words_5 coins 50"}));
    EXPECT_EQ(traded.Values().size(), 1u);
    EXPECT_EQ(balances.Values().size(), 1u);
    EXPECT_EQ(stock->GetAmount(PowerUp::SuggestWords), 5);
    EXPECT_EQ(account->writes.back(), "Coins=50");
}

// ---- store purchases ---------------------------------------------------------------------------------------------

TEST_F(CoreTest, ACoinPackIsRedeemedOnceThenCountedStoredAndConfirmed) {
    Recorder<std::int32_t> coins(core->OnUserCoinsUpdated());
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    // Buying only passes the store id to the store. The redemption starts when the store reports
    // completion, which is why its reply can be queued after this call.
    core->PurchaseProduct().OnNext(IncomingIap::Create({"coinpack_small", "com.coins", 0.99, {}}, IapBoughtFrom::Shop));
    EXPECT_EQ(store->bought, (std::vector<std::string>{"com.coins"}));
    shop->purchases.Value({600, 0, 0, 0, 0, 0});
    store->Complete("coinpack_small");
    EXPECT_EQ(coins.Values(), (std::vector<std::int32_t>{600}));
    EXPECT_TRUE(balances.Values().empty());  // a coin pack changes only the coins
    // No counter is written, in contrast to a fetched balance or a trade: the account is only
    // marked as a buyer, and the coins go out on their own stream.
    EXPECT_EQ(account->writes, (std::vector<std::string>{"buyer"}));
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"coins coinpack_small"}));
    EXPECT_EQ(store->confirmed.size(), 1u);
}

TEST_F(CoreTest, AFailedRedemptionStoresNothingPublishesNothingAndLeavesTheStoreOpen) {
    Recorder<std::int32_t> coins(core->OnUserCoinsUpdated());
    shop->purchases.Fail("CouldNotPurchaseProduct");
    // Both deliveries use the same transaction id. A failed redemption must leave TXN-7 free to be
    // redeemed again; were it remembered as handled, the second delivery would be dropped and the
    // buyer never credited.
    store->Complete("coinpack_small", "TXN-7");
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_TRUE(account->writes.empty());
    EXPECT_TRUE(metrics->events.empty());
    EXPECT_TRUE(store->confirmed.empty());
    // The store delivers it again; now it is credited.
    shop->purchases.Value({600, 0, 0, 0, 0, 0});
    store->Complete("coinpack_small", "TXN-7");
    EXPECT_EQ(coins.Values(), (std::vector<std::int32_t>{600}));
    EXPECT_EQ(store->confirmed.size(), 1u);
}

// Every initialisation of the store hands over what is open, so one transaction may come while its redemption is
// on its way, or after it was credited.
TEST_F(CoreTest, ATransactionHandedOverAgainIsRedeemedAnnouncedAndConfirmedOnce) {
    Recorder<std::int32_t> coins(core->OnUserCoinsUpdated());
    Rx::Subject<UserResources> credit;
    // This reply stays open until the test pushes the credit, so the second delivery of TXN-1
    // arrives while its redemption is still running.
    shop->purchases.Later(credit.AsObservable());
    store->Complete("coinpack_small", "TXN-1");
    store->Complete("coinpack_small", "TXN-1");
    EXPECT_EQ(shop->redemptions.size(), 1u);
    credit.OnNext({600, 0, 0, 0, 0, 0});
    credit.OnCompleted();
    store->Complete("coinpack_small", "TXN-1");
    EXPECT_EQ(shop->redemptions.size(), 1u);
    EXPECT_EQ(coins.Values(), (std::vector<std::int32_t>{600}));
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"coins coinpack_small"}));
    ASSERT_EQ(store->confirmed.size(), 1u);
    EXPECT_EQ(store->confirmed[0].transactionId, "TXN-1");
    // Another transaction of the same product is a purchase of its own.
    shop->purchases.Value({1100, 0, 0, 0, 0, 0});
    store->Complete("coinpack_small", "TXN-2");
    EXPECT_EQ(coins.Values(), (std::vector<std::int32_t>{600, 1100}));
    ASSERT_EQ(store->confirmed.size(), 2u);
    EXPECT_EQ(store->confirmed[1].transactionId, "TXN-2");
}

// The shop lists store products by their store entry's id, the redemption reads the catalogue id: a catalogue id
// without a kind marker takes the kinds of the entry it was listed by.
TEST_F(CoreTest, AProductWhoseCatalogueIdNamesNoKindIsRedeemedAsItsStoreEntryIsListed) {
    struct Case {
        std::string productId;
        std::string iapId;
        std::vector<std::string> events;
        int coins, bundles, adsFree;
    };
    // The first four catalogue ids hold no marker, so the entry id decides: spring_pack listed
    // under bundle_spring gives one bundle event and one bundle value, and nothing on the other
    // two streams. No PurchaseProduct precedes these completions, and the bundle and ads-free
    // events then name Shop.
    const Case cases[] = {
        {"spring_pack", "bundle_spring", {"bundle spring_pack Shop"}, 0, 1, 0},
        {"gold_chest", "inappmessage_gold", {"bundle gold_chest Shop"}, 0, 1, 0},
        {"pile_of_gold", "coinpack_pile", {"coins pile_of_gold"}, 1, 0, 0},
        {"quiet_play", "ads_quiet", {"adsfree quiet_play Shop"}, 0, 0, 1},
        // the catalogue id's own markers win
        {"coinpack_spring", "bundle_spring", {"coins coinpack_spring"}, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.productId);
        // Each row gets a fresh Core, but the fakes live on, so the metrics and confirmation logs
        // are cleared by hand. The shop's redemption log is not, hence the baseline taken after
        // the loop.
        Build();
        metrics->events.clear();
        store->confirmed.clear();
        Recorder<std::int32_t> coins(core->OnUserCoinsUpdated());
        Recorder<UserResources> bundles(core->OnOfferBundlePurchased());
        Recorder<Rx::Unit> adsFree(core->OnUserAdsFree());
        shop->purchases.Value({700, 0, 0, 0, 0, 0});
        store->Complete(c.productId, {}, c.iapId);
        EXPECT_EQ(metrics->events, c.events);
        EXPECT_EQ(coins.Values().size(), static_cast<std::size_t>(c.coins));
        EXPECT_EQ(bundles.Values().size(), static_cast<std::size_t>(c.bundles));
        EXPECT_EQ(adsFree.Values().size(), static_cast<std::size_t>(c.adsFree));
        EXPECT_EQ(store->confirmed.size(), 1u);
    }
    EXPECT_TRUE(reported.empty());

    // No kind at all: a typed error on the bus (which takes the busy overlay down), nothing redeemed or closed.
    const auto redeemed = shop->redemptions.size();
    // Neither id holds a marker. The purchase is refused before the shop is asked, and the one
    // confirmation still seen afterwards belongs to the last table row.
    store->Complete("mystery", {}, "mystery");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(ErrorTypeName(reported[0]), "UnknownPurchaseKind");
    EXPECT_EQ(shop->redemptions.size(), redeemed);
    EXPECT_EQ(store->confirmed.size(), 1u);
}

TEST_F(CoreTest, ABundleBypassesTheCountersAndNamesWhereItWasBought) {
    Recorder<UserResources> bundles(core->OnOfferBundlePurchased());
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    // Two origins in a row show that the place belongs to the single purchase: the second event
    // must not repeat Dashboard.
    for (auto from : {IapBoughtFrom::Dashboard, IapBoughtFrom::Shop}) {
        core->PurchaseProduct().OnNext(IncomingIap::Create({"bundle_starter", "com.starter", 2.99, {}}, from));
        shop->purchases.Value({1000, 0, 0, 0, 0, 3});
        store->Complete("bundle_starter");
    }
    EXPECT_EQ(metrics->events,
              (std::vector<std::string>{"bundle bundle_starter Dashboard", "bundle bundle_starter Shop"}));
    EXPECT_EQ(bundles.Values().size(), 2u);
    EXPECT_EQ(balances.Values().size(), 2u);
    EXPECT_EQ(account->writes, (std::vector<std::string>{"buyer", "buyer"}));
    // The reply held 3 TimeFreeze, yet the stock stays at 0: a bundle's balance is published but
    // written neither into the stock nor into the counters.
    EXPECT_EQ(stock->GetAmount(PowerUp::TimeFreeze), 0);
}

TEST_F(CoreTest, AnIdOfSeveralKindsIsRedeemedOnceAndFeedsEveryKind) {
    Recorder<UserResources> bundles(core->OnOfferBundlePurchased());
    Recorder<Rx::Unit> adsFree(core->OnUserAdsFree());
    shop->purchases.Value({1500, 5, 0, 0, 0, 0});
    // Two markers in one id select two paths. Both must be fed by the one redemption, since a
    // request per kind would redeem the same purchase twice.
    store->Complete("bundle_ads");
    EXPECT_EQ(shop->redemptions.size(), 1u);
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"bundle bundle_ads Shop", "adsfree bundle_ads Shop"}));
    EXPECT_EQ(account->writes, (std::vector<std::string>{"buyer", "adsfree"}));
    EXPECT_EQ(bundles.Values().size(), 1u);
    EXPECT_EQ(adsDisabler->fetches, 1);
    EXPECT_EQ(adsFree.Values().size(), 1u);
}

TEST_F(CoreTest, AFailedAdsFreeReReadShowsNothingForThatPurchaseAndTheNextOneWorks) {
    Recorder<Rx::Unit> adsFree(core->OnUserAdsFree());
    Recorder<Rx::Unit> unread(core->OnUserAdsFreeUnread());
    adsDisabler->fail = true;
    shop->purchases.Value({0, 0, 0, 0, 0, 0});
    store->Complete("ads_free");
    EXPECT_TRUE(adsFree.Values().empty());
    // The stream has to stay open after the failure; had it ended with an error, the second
    // purchase below could not be announced on it.
    EXPECT_FALSE(adsFree.Failed());
    EXPECT_TRUE(reported.empty());
    // The failure is only logged, and the purchase is no longer awaited.
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ErrorMessage(ignored[0]), "CouldNotFetchAdsFree");
    EXPECT_EQ(unread.Values().size(), 1u);
    adsDisabler->fail = false;
    shop->purchases.Value({0, 0, 0, 0, 0, 0});
    store->Complete("ads_free");
    EXPECT_EQ(adsFree.Values().size(), 1u);
    EXPECT_EQ(unread.Values().size(), 1u);
    EXPECT_EQ(ignored.size(), 1u);
}

TEST_F(CoreTest, AnInAppMessageOfferIsBoughtFromTheLatestBundleListAndAnUnknownOneClosesThePath) {
    Recorder<std::vector<IapProduct>> bundles(core->OnOfferBundlesIapFetched());
    // The offer is looked up by store product id in the last fetched bundle list, and there is
    // none yet. This miss is not reported: the single error at the end belongs to the unknown id.
    core->PurchaseIapBundle().OnNext("com.offer");  // no list yet: dropped
    shop->products.Value({StoreProduct("inappmessage_offer", "com.offer")});
    core->LoadShop().OnNext(Rx::unit);
    core->PurchaseIapBundle().OnNext("com.offer");
    EXPECT_EQ(store->bought, (std::vector<std::string>{"com.offer"}));
    shop->purchases.Value({0, 0, 0, 0, 0, 0});
    store->Complete("inappmessage_offer");
    EXPECT_EQ(metrics->events.back(), "bundle inappmessage_offer InAppMessage");
    core->PurchaseIapBundle().OnNext("com.unknown");
    // This offer is listed and was bought before, but the unknown id has ended the path, so it no
    // longer reaches the store and the count stays at 1.
    core->PurchaseIapBundle().OnNext("com.offer");
    EXPECT_EQ(store->bought.size(), 1u);
    EXPECT_EQ(reported.size(), 1u);
    // The screens' purchases still work.
    core->PurchaseProduct().OnNext(IncomingIap::Create({"coinpack_small", "com.coins", 0.99, {}}, IapBoughtFrom::Shop));
    EXPECT_EQ(store->bought.size(), 2u);
}

TEST_F(CoreTest, AfterTwoSetUpsOneStoreErrorReachesTheBusOnce) {
    Build();
    // SetUp built one Core and Build a second over the same store. If the first kept its
    // subscription to the store's errors, this error would be reported twice.
    store->errors.OnNext(std::make_exception_ptr(Domain::Services::IAPServiceInitializeFail()));
    EXPECT_EQ(reported.size(), 1u);
}

// ---- the daily reward --------------------------------------------------------------------------------------------

TEST_F(CoreTest, TheRewardIsReadyAtWiringAndACountdownRunsFromAFetchedTime) {
    Recorder<Rx::Unit> ready(core->OnRewardReady());
    Recorder<Rx::Unit> notReady(core->OnRewardNotReady());
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    EXPECT_EQ(ready.Values().size(), 1u);
    EXPECT_EQ(rewards->times.calls, 0);
    rewards->times.Value(10s);
    core->CheckNextRewardTime().OnNext(Rx::unit);
    EXPECT_EQ(notReady.Values().size(), 1u);
    // The first tick takes 10 to 9 and the tenth reaches 0, which ends the countdown and signals
    // ready a second time. The two extra ticks show that nothing is published afterwards.
    Tick(12);
    EXPECT_EQ(Seconds(times.Values()), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(ready.Values().size(), 2u);
    ASSERT_EQ(notifications->scheduled.size(), 1u);
    EXPECT_EQ(notifications->scheduled[0].delay, 10s);
}

TEST_F(CoreTest, AFractionOfASecondEndsTheCountdownWithTwoZeros) {
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    // Ticks leave 9.5, 8.5 and so on down to 0.5, which the Seconds helper cuts to 9 down to 0. As
    // 0.5 is still above zero, one more tick counts and also reads as 0: eleven values, and the
    // last two ticks add nothing.
    rewards->times.Value(TimeSpan(10.5));
    core->CheckNextRewardTime().OnNext(Rx::unit);
    Tick(13);
    EXPECT_EQ(Seconds(times.Values()), (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
}

TEST_F(CoreTest, ADayLongWaitCountsDownItsWholeDays) {
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    // One day and two seconds. After a tick 86401 must remain; taking only the seconds within the
    // day would give 1 and end the wait a day early.
    rewards->times.Value(TimeSpan(86400 + 2));
    core->CheckNextRewardTime().OnNext(Rx::unit);
    Tick(3);
    EXPECT_EQ(Seconds(times.Values()), (std::vector<int>{86401, 86400, 86399}));
}

TEST_F(CoreTest, ATimeAlreadyDueChangesNothingAndACheckEndsTheRunningCountdown) {
    Recorder<Rx::Unit> notReady(core->OnRewardNotReady());
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    rewards->times.Value(TimeSpan(0));
    core->CheckNextRewardTime().OnNext(Rx::unit);
    Tick();
    EXPECT_TRUE(notReady.Values().empty());
    EXPECT_TRUE(times.Values().empty());
    EXPECT_TRUE(notifications->scheduled.empty());

    rewards->times.Value(100s);
    core->CheckNextRewardTime().OnNext(Rx::unit);
    Tick(2);
    // The second check replaces the 100 second countdown, which stood at 98. The next tick must
    // give 49 alone; a surviving first countdown would add 97.
    rewards->times.Value(50s);
    core->CheckNextRewardTime().OnNext(Rx::unit);
    Tick();
    EXPECT_EQ(Seconds(times.Values()), (std::vector<int>{99, 98, 49}));
}

TEST_F(CoreTest, AGrantedRewardFetchesTheNextTimeOnceAndRefreshesTheBalance) {
    Recorder<ClaimedReward> first(core->OnRewardReceived());
    Recorder<ClaimedReward> second(core->OnRewardReceived());
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    Recorder<UserResources> balances(core->OnUserResourcesUpdated());
    rewards->claims.Value({{"coins", 50}, {"time freeze", 1}, {"mark word", 1}});
    rewards->times.Value(86400s);
    resources->balances.Value({50, 0, 0, 0, 0, 0});
    core->CheckReward().OnNext(Rx::unit);
    EXPECT_EQ(first.Values().size(), 1u);
    EXPECT_EQ(second.Values().size(), 1u);
    EXPECT_EQ(rewards->times.calls, 1);
    EXPECT_EQ(resources->balances.calls, 1);
    EXPECT_EQ(balances.Values().size(), 1u);
    // A fetch after a reward does not end a running countdown.
    rewards->times.Value(30s);
    core->CheckReward().OnNext(Rx::unit);  // 601: no reward, nothing follows
    // The 30 second reply is not asked for: without a granted reward no next time is fetched, and
    // the missing reward does not count as an error.
    EXPECT_EQ(rewards->times.calls, 1);
    EXPECT_TRUE(reported.empty());
}

TEST_F(CoreTest, TheNotificationTakesItsTextsAndStandsInForEmptyOnes) {
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    localization->texts = {{"kv3_reward_your", ""}, {"kv3_push_reward_claim", ""}};
    rewards->times.Value(60s);
    core->CheckNextRewardTime().OnNext(Rx::unit);
    // This replaces the whole table, so the message key is now absent instead of empty. The key in
    // upper case is then scheduled, not the fixed message used for an empty text.
    localization->texts = {{"kv3_reward_your", "Your reward"}};
    rewards->times.Value(60s);
    core->CheckNextRewardTime().OnNext(Rx::unit);
    ASSERT_EQ(notifications->scheduled.size(), 2u);
    EXPECT_EQ(notifications->scheduled[0].title, "KV3 Title");
    EXPECT_EQ(notifications->scheduled[0].message, "KV3 Message");
    EXPECT_EQ(notifications->scheduled[1].title, "Your reward");
    EXPECT_EQ(notifications->scheduled[1].message, "KV3_PUSH_REWARD_CLAIM");
}

TEST_F(CoreTest, AFailedClaimOrFetchGoesOntoTheBusAndLaterOnesWork) {
    Recorder<ClaimedReward> claimed(core->OnRewardReceived());
    Recorder<TimeSpan> times(core->OnUpdateRewardTime());
    rewards->claims.Fail("500");
    core->CheckReward().OnNext(Rx::unit);
    rewards->times.Fail("bad time");
    core->CheckNextRewardTime().OnNext(Rx::unit);
    EXPECT_EQ(reported.size(), 2u);
    rewards->claims.Value({{"coins", 50}, {}, {}});
    rewards->times.Value(5s);
    core->CheckReward().OnNext(Rx::unit);
    EXPECT_EQ(claimed.Values().size(), 1u);
    // No check was sent after the failures, so the countdown behind the value 4 was started by the
    // granted claim alone.
    Tick();
    EXPECT_EQ(Seconds(times.Values()), (std::vector<int>{4}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing
