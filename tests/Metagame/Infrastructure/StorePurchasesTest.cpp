/*
 * Runs purchases through the whole chain: the Core facade asks the store adapter to buy, the
 * device store issues a signed receipt, the shop client redeems it at the local backend, and a
 * credited transaction is closed in the store. Start() stands for one run of the application; the
 * store and the backend outlive it, which lets tests leave a transaction open and recover it
 * later. Buying needs a LoadShop() first, and asynchronous work moves only while Settle() turns
 * the queues. The last tests use the facade with the real shop metrics.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include <nlohmann/json.hpp>

#include "Metagame/Domain/Core.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/EconomyFixture.h"
#include "Metagame/Fakes.h"
#include "Metagame/Infrastructure/EngineIAPShopService.h"
#include "Metagame/Infrastructure/EngineRewardTimeService.h"
#include "Metagame/Infrastructure/ShopMetrics.h"
#include "Platform/Native/StorePurchasing.h"
#include "Support/ReceiptSigner.h"

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

using Domain::Core;
using Dto::IapBoughtFrom;
using Dto::IapProduct;
using Dto::IncomingIap;
using Dto::StorePlatform;
using Korvane::Testing::Recorder;
namespace Purchasing = Native::Purchasing;

// This is the store's id. The catalogue calls the same product "coinpack_small" and credits 500
// coins for it.
constexpr const char* kCoins = "com.korvane.tallorin.coins500";
// Narrowed to the type in which the facade announces coins, so that sums can be compared with the
// recorded values directly.
constexpr auto kStartingCoins = static_cast<std::int32_t>(Backend::Economy::StartingCoins);
constexpr const char* kStarter = "com.korvane.tallorin.bundle.starter";
constexpr const char* kAdsFree = "com.korvane.tallorin.adsfree";

// The economy's facade over the real clients, the engine store adapter and the store stand-in, which answers
// through a main-thread queue, against the local backend whose store key signs the stand-in's receipts.
class StorePurchasesTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // The device store is shared by all tests of the process, so whatever an earlier one left
        // in it is dropped before it is set up.
        auto& store = Purchasing::Store::Device();
        store.Reset();
        store.SetMainThread(mainThread);
        // The callback uses this fixture's signer, so the shared store must not call it after the
        // fixture is gone.
        store.SetSigner([this](const std::string& data) { return signer.Sign(data); });
        store.SetReceiptForm(Purchasing::ReceiptForm::Editor);
        store.SetEnvelopeForAllForms(true);
        for (const auto& product : Backend::Economy::StandardCatalogue()) {
            // Products without an iOS entry are not on sale in the store. All others get the same
            // price, since the tests don't compare it.
            if (product.Ios) store.List({product.Ios->StoreProductId, {"$1", "", "", "USD", 1.0}, true});
        }
        // A static call, because this state belongs to no single adapter: creating a new adapter
        // would not clear it.
        Infrastructure::EngineIAPShopService::ForgetStore();
        // The backend checks receipts with the public half of the key that signs them; without it
        // the purchases below could not be credited.
        Economy().SetReceiptKey(signer.PublicKeyPem());
        // Errors are kept in the order they reach the bus, which is what the indexes into errors
        // rely on.
        busLog2 = errorBus.AsObservable().Subscribe([this](const std::exception_ptr& e) { errors.push_back(e); });
    }
    void TearDown() override {
        // The facade goes first, so nothing new is started. One turn then delivers what is still
        // queued while the error subscription and the store are in place, and only after that are
        // they taken down.
        core.reset();
        Settle([] { return true; });
        busLog2.Dispose();
        Purchasing::Store::Device().Reset();
        Infrastructure::EngineIAPShopService::ForgetStore();
        EconomyFixture::TearDown();
    }

    // A new run of the application on this device: a fresh adapter and facade.
    void Start(StorePlatform platform = StorePlatform::Editor) {
        // The old facade is destroyed before the new adapter exists, so two facades never handle
        // the same purchase.
        core.reset();
        storeAdapter = std::make_shared<Infrastructure::EngineIAPShopService>(platform);
        // Replaces the fixture's client because the platform name becomes part of the redemption
        // path, as in "/shop/purchase/android/user/...". The editor counts as "ios".
        shop = std::make_shared<Infrastructure::HttpShopService>(
            authenticated, credentials, *ixtal, platform == StorePlatform::Android ? "android" : "ios");
        core = std::make_unique<Core>(errorBus.AsObserver(), ignorableBus.AsObserver(), account, rewardTime, shop,
                                      storeAdapter, resources, std::make_shared<FakeRewardService>(),
                                      std::make_shared<InMemoryPowerUps>(), std::make_shared<RecordingNotifications>(),
                                      metrics, std::make_shared<TableLocalization>(), adsDisabler, platform);
        // The recorders are made anew with each start and hold the values of the current run only,
        // whereas errors, metrics and account keep growing across runs. They subscribe before any
        // load, so they miss nothing.
        coins = std::make_unique<Recorder<std::int32_t>>(core->OnUserCoinsUpdated());
        bundles = std::make_unique<Recorder<Dto::UserResources>>(core->OnOfferBundlePurchased());
        adsFree = std::make_unique<Recorder<Rx::Unit>>(core->OnUserAdsFree());
        offers = std::make_unique<Recorder<std::vector<IapProduct>>>(core->OnOfferBundlesIapFetched());
        coinPacks = std::make_unique<Recorder<std::vector<IapProduct>>>(core->OnCoinsIapFetched());
    }
    // Loads the shop, which readies the store.
    void LoadShop() {
        // Counted before the load is asked for, so that a second load in the same run waits for
        // its own list and isn't satisfied by the first one.
        const auto loaded = coinPacks->Values().size();
        core->LoadShop().OnNext(Rx::unit);
        Settle([&] { return coinPacks->Values().size() > loaded; });
        // One more turn for work that the arrival of the list has queued, such as the store's
        // answer to its initialisation.
        Settle([] { return true; });
    }
    void Buy(const std::string& storeProductId, IapBoughtFrom from = IapBoughtFrom::Shop) {
        // Only the store id is filled in, so the rest of the product has to be found from it.
        core->PurchaseProduct().OnNext(IncomingIap::Create({"", storeProductId, 0, {}}, from));
    }
    // Turns every wheel until the condition holds: HTTP transfers, the store's thread and the main-thread queue.
    void Settle(const std::function<bool()>& done) {
        // The store is flushed before the queue is drained because it answers through that queue;
        // the other way round each answer would wait a turn longer. The condition comes last and
        // sees what this turn delivered. A condition that is always true gives a single turn.
        PumpUntil([&] {
            Purchasing::Store::Device().Flush();
            mainThread->Drain();
            return done();
        });
    }
    std::vector<Backend::RecordedRequest> Redemptions() const { return RequestsTo("/user/" + std::to_string(player)); }
    nlohmann::ordered_json LastRedemptionBody() const {
        const auto requests = backend.Requests();
        // Searched from the newest request backwards, so after several purchases the last one is
        // returned. The ordered JSON type keeps the fields as they were sent, which the check of
        // their order needs.
        for (auto request = requests.rbegin(); request != requests.rend(); ++request) {
            if (request->Path.find("/shop/purchase/") != std::string::npos) {
                return nlohmann::ordered_json::parse(request->Body);
            }
        }
        return {};
    }
    // The store's order id inside a redemption body: {"receipt": {"json": {"orderId": …}, "signature": …}}, each
    // level a JSON text.
    static std::string OrderIdOf(const std::string& redemptionBody) {
        const auto receipt = nlohmann::json::parse(redemptionBody)["receipt"].get<std::string>();
        const auto data = nlohmann::json::parse(receipt)["json"].get<std::string>();
        return nlohmann::json::parse(data)["orderId"].get<std::string>();
    }
    // Where a store transaction stands among those the store made in this run: the count that ends its id.
    static int CountOf(const std::string& transactionId) {
        // An id ending in "-12" gives 12. Without a hyphen rfind returns npos, adding 1 wraps to 0
        // and the whole id is parsed; text that is no number makes stoi throw.
        return std::stoi(transactionId.substr(transactionId.rfind('-') + 1));
    }
    // The backend refuses the redemptions of the run's store transactions of these counts and credits every other.
    void RefuseTransactions(std::set<int> refused) {
        // Takes over the iOS redemption route of this player only. The set is copied into the
        // handler, which runs long after this method has returned.
        backend.Handle("POST", "/ixtal/api/shop/purchase/ios/user/" + std::to_string(player),
                       [this, refused](const Backend::RecordedRequest& request) {
                           if (refused.contains(CountOf(OrderIdOf(request.Body)))) {
                               return Backend::Reply(400, R"({"message":"refused"})");
                           }
                           // Passing the request on to the world means the remaining transactions
                           // are really checked and credited.
                           return world.Answer(request);
                       });
    }
    static std::vector<int> Counts(const std::vector<Purchasing::Transaction>& transactions) {
        std::vector<int> counts;
        for (const auto& transaction : transactions) counts.push_back(CountOf(transaction.TransactionId));
        return counts;
    }
    std::vector<std::string> Keys(const nlohmann::ordered_json& body) const {
        std::vector<std::string> keys;
        for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    Korvane::Testing::ReceiptSigner signer;
    std::shared_ptr<Rx::MainThreadQueue> mainThread = std::make_shared<Rx::MainThreadQueue>();
    Rx::Subject<TimeSpan> timeline;
    // Uses timeline in its initialiser, so it must stay declared after it: members are initialised
    // in the order of declaration.
    std::shared_ptr<Infrastructure::EngineRewardTimeService> rewardTime =
        std::make_shared<Infrastructure::EngineRewardTimeService>(timeline.AsObservable());
    std::shared_ptr<RecordingAccount> account = std::make_shared<RecordingAccount>();
    std::shared_ptr<RecordingShopMetrics> metrics = std::make_shared<RecordingShopMetrics>();
    // Survives a new Start(), so fetches counts over all runs of a test.
    std::shared_ptr<FakeAdsDisabler> adsDisabler = std::make_shared<FakeAdsDisabler>();
    std::shared_ptr<Infrastructure::EngineIAPShopService> storeAdapter;
    std::unique_ptr<Core> core;
    std::unique_ptr<Recorder<std::int32_t>> coins;
    std::unique_ptr<Recorder<Dto::UserResources>> bundles;
    std::unique_ptr<Recorder<Rx::Unit>> adsFree;
    std::unique_ptr<Recorder<std::vector<IapProduct>>> offers;
    std::unique_ptr<Recorder<std::vector<IapProduct>>> coinPacks;
    Rx::Disposable busLog2;
    std::vector<std::exception_ptr> errors;
    Rx::Subject<std::exception_ptr> ignorableBus;
};

TEST_F(StorePurchasesTest, BuyingBeforeTheStoreIsReadyFailsAndBuysNothing) {
    Start();
    // No LoadShop() came first, so the store was never initialised. The refusal arrives on the
    // error bus and no purchase reaches the store.
    Buy(kCoins);
    Settle([] { return true; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(ErrorMessage(errors[0]), "Store not initialized");
    EXPECT_TRUE(Purchasing::Store::Device().CallsOf("InitiatePurchase").empty());
}

TEST_F(StorePurchasesTest, AProductTheStoreDoesNotSellIsUnrecognized) {
    Start();
    LoadShop();
    // What is on sale is read when the store is initialised, so the change needs a restarted
    // store, a forgotten adapter state and a new start to be seen.
    Purchasing::Store::Device().SetAvailable(kStarter, false);
    Purchasing::Store::Device().Restart();
    Infrastructure::EngineIAPShopService::ForgetStore();
    Start();
    LoadShop();
    Buy("com.korvane.tallorin.unknown");
    // This product is in the catalogue but not available in the store, while the one before is in
    // neither. Both must end in the same error.
    Buy(kStarter);
    Settle([&] { return errors.size() >= 2; });
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(ErrorMessage(errors[0]), "Unrecognized product");
    EXPECT_EQ(ErrorMessage(errors[1]), "Unrecognized product");
    EXPECT_TRUE(Purchasing::Store::Device().CallsOf("InitiatePurchase").empty());
}

TEST_F(StorePurchasesTest, ACancelledPurchaseNamesItsReasonAndRedeemsNothing) {
    Start();
    LoadShop();
    // Set before buying, as it applies to the next purchase the store is asked for.
    Purchasing::Store::Device().FailNextPurchase(Purchasing::PurchaseFailureReason::UserCancelled);
    Buy(kCoins);
    Settle([&] { return !errors.empty(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(IsError<Tallorin::Services::IAPServiceBuyProductFail>(errors[0]));
    EXPECT_EQ(ErrorMessage(errors[0]), std::string("Product: '") + kCoins + "', Reason: UserCancelled");
    // A cancelled purchase has no receipt, so the backend must not have been asked to credit
    // anything.
    EXPECT_TRUE(Economy().Redemptions().empty());
}

TEST_F(StorePurchasesTest, ACoinPackIsRedeemedWithTheEditorsReceiptAndClosedInTheStore) {
    Start();
    LoadShop();
    Buy(kCoins);
    Settle([&] { return !coins->Values().empty(); });
    EXPECT_EQ(coins->Values(), (std::vector<std::int32_t>{kStartingCoins + 500}));
    const auto body = LastRedemptionBody();
    // The names are compared in the order they were sent, so moving a field in the request's
    // serialisation breaks this check.
    EXPECT_EQ(Keys(body), (std::vector<std::string>{"productId", "storeProductId", "receipt", "signature", "IsCoins",
                                                    "IsBundle", "IsAdsFree"}));
    EXPECT_EQ(body["productId"], "coinpack_small");
    EXPECT_EQ(body["storeProductId"], kCoins);
    EXPECT_EQ(body["signature"], "");
    EXPECT_EQ(body["IsCoins"], true);
    EXPECT_EQ(body["IsBundle"], false);
    const auto finished = Purchasing::Store::Device().FinishedTransactions();
    // The transaction must be closed and, as checked below, no longer open; otherwise the store
    // would hand it over again at the next start.
    ASSERT_EQ(finished.size(), 1u);
    // The editor's receipt is the store's whole payload.
    EXPECT_EQ(body["receipt"], nlohmann::json::parse(finished[0].Receipt)["Payload"]);
    EXPECT_TRUE(Purchasing::Store::Device().OpenTransactions().empty());
    EXPECT_EQ(RequestsTo("/shop/purchase/ios/user/" + std::to_string(player)).size(), 1u);
    // A coin pack marks the player as a buyer but writes no "Coins=" entry; the new balance is
    // announced through OnUserCoinsUpdated().
    EXPECT_EQ(account->writes, (std::vector<std::string>{"buyer"}));
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"coins coinpack_small"}));
    // A later shop load while the store is ready refreshes the ids but starts no second initialisation.
    LoadShop();
    EXPECT_EQ(Purchasing::Store::Device().CallsOf("Initialize").size(), 1u);
}

TEST_F(StorePurchasesTest, OnAndroidTheReceiptIsThePurchaseDataAndItsSignature) {
    // Overrides the editor form chosen in SetUp() and has to come before the purchase, whose
    // receipt takes this form.
    Purchasing::Store::Device().SetReceiptForm(Purchasing::ReceiptForm::GooglePlay);
    for (const auto& product : Backend::Economy::StandardCatalogue()) {
        // The set-up listed the iOS entries only, so the Android ones are added here.
        if (product.Android) Purchasing::Store::Device().List({product.Android->StoreProductId, {}, true});
    }
    Start(StorePlatform::Android);
    LoadShop();
    Buy(kCoins);
    Settle([&] { return !coins->Values().empty(); });
    const auto finished = Purchasing::Store::Device().FinishedTransactions();
    ASSERT_EQ(finished.size(), 1u);
    const auto body = LastRedemptionBody();
    // The purchase data and its signature travel in separate fields, whereas the editor's request
    // has the whole payload as receipt and an empty signature.
    EXPECT_EQ(body["receipt"], finished[0].PurchaseData);
    EXPECT_EQ(body["signature"], finished[0].Signature);
    EXPECT_EQ(RequestsTo("/shop/purchase/android/user/" + std::to_string(player)).size(), 1u);
}

TEST_F(StorePurchasesTest, ABundleNamesItsOriginAndAnAdsFreePurchaseReReadsTheFlag) {
    Start();
    LoadShop();
    Buy(kStarter, IapBoughtFrom::Dashboard);
    Settle([&] { return !bundles->Values().empty(); });
    // The starter bundle adds 1000 coins and 3 time freezes to what a new player has.
    EXPECT_EQ(bundles->Values()[0].Coins, kStartingCoins + 1000);
    EXPECT_EQ(bundles->Values()[0].TimeFreeze, 3);
    Buy(kAdsFree);
    Settle([&] { return !adsFree->Values().empty(); });
    // The second purchase names no origin and gets Buy()'s default, Shop.
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"bundle bundle_starter Dashboard", "adsfree ads_free Shop"}));
    // Each purchase writes "buyer" once, and the ads-free one then adds its own flag.
    EXPECT_EQ(account->writes, (std::vector<std::string>{"buyer", "buyer", "adsfree"}));
    // One fetch over both purchases: neither loading the shop nor buying the bundle reads the flag
    // again.
    EXPECT_EQ(adsDisabler->fetches, 1);
    EXPECT_TRUE(Economy().AdsFree(player));
}

TEST_F(StorePurchasesTest, ARedemptionLostOnTheNetworkIsRedeemedAndClosedAtTheNextStart) {
    Start();
    LoadShop();
    // The first redemption's connection drops; later ones reach the world.
    auto dropped = std::make_shared<std::atomic<bool>>(false);
    backend.Handle("POST", "/ixtal/api/shop/purchase/ios/user/" + std::to_string(player),
                   [this, dropped](const Backend::RecordedRequest& request) {
                       // exchange(true) returns the previous value, which is false for the first
                       // request alone, so just that one is dropped. The flag is shared because
                       // the handler keeps using it after this statement, and atomic so that it
                       // holds on any thread.
                       if (!dropped->exchange(true)) return Backend::Reply(200, "", {}, "application/json", 0, true);
                       return world.Answer(request);
                   });
    Buy(kCoins);
    Settle([&] { return !errors.empty(); });
    EXPECT_TRUE(coins->Values().empty());
    EXPECT_TRUE(account->writes.empty());
    // The transaction stays open because its redemption never succeeded. This is what makes
    // recovery possible: closing it earlier would lose the paid coins.
    ASSERT_EQ(Purchasing::Store::Device().OpenTransactions().size(), 1u);

    // The next run: the store hands the open purchase over after initialising.
    Purchasing::Store::Device().Restart();
    Infrastructure::EngineIAPShopService::ForgetStore();
    Start();
    LoadShop();
    Settle([&] { return !coins->Values().empty(); });
    EXPECT_EQ(coins->Values(), (std::vector<std::int32_t>{kStartingCoins + 500}));
    EXPECT_TRUE(Purchasing::Store::Device().OpenTransactions().empty());
    // Two requests were sent, but the dropped one never reached the economy, so one redemption is
    // recorded.
    EXPECT_EQ(Economy().Redemptions().size(), 1u);
}

// Two transactions of one product in flight, the first credited and the second refused: the store closes the
// credited one and keeps the refused one, whether the two were left open by an earlier run and handed over
// together, or the second was bought while the first's redemption was on its way.
TEST_F(StorePurchasesTest, EachCreditedTransactionIsClosedAndARefusedOneOfTheSameProductStaysOpen) {
    // The store numbers its transactions from 1: the two open ones below become 1 and 2, the two
    // bought later 3 and 4. Refusing 2 and 4 makes the second of each pair fail.
    RefuseTransactions({2, 4});
    Purchasing::Store::Device().AddOpenTransaction(kCoins);
    Purchasing::Store::Device().AddOpenTransaction(kCoins);
    Start();
    LoadShop();
    // Waits for both outcomes, since a check after the first one could run while the other
    // redemption is still on its way.
    Settle([&] { return !coins->Values().empty() && errors.size() == 1; });
    EXPECT_EQ(Counts(Purchasing::Store::Device().FinishedTransactions()), (std::vector<int>{1}));
    EXPECT_EQ(Counts(Purchasing::Store::Device().OpenTransactions()), (std::vector<int>{2}));

    // Both are bought without settling in between, so two redemptions of the same product overlap.
    // Matching them by product id alone could close the wrong one.
    Buy(kCoins);
    Buy(kCoins);
    Settle([&] { return coins->Values().size() == 2 && errors.size() == 2; });
    EXPECT_TRUE(IsError<Domain::Services::CouldNotPurchaseProduct>(errors[1]));
    EXPECT_EQ(Counts(Purchasing::Store::Device().FinishedTransactions()), (std::vector<int>{1, 3}));
    // The refused transaction 2 is still open from the first half and doesn't stop 3 from being
    // credited and closed.
    EXPECT_EQ(Counts(Purchasing::Store::Device().OpenTransactions()), (std::vector<int>{2, 4}));
    // Transactions 1 and 3 brought 500 coins each.
    EXPECT_EQ(Economy().Balance(player).at("coins"), kStartingCoins + 1000);
}

// Each catalogue load before the store is ready initialises it again, and each initialisation hands over what is
// open: the transaction is still redeemed, announced and confirmed once.
TEST_F(StorePurchasesTest, ATransactionHandedOverByTwoInitialisationsIsRedeemedOnce) {
    Purchasing::Store::Device().AddOpenTransaction(kCoins);
    Start();
    // Two loads are asked for in a row, without settling, so the second starts before the store is
    // ready.
    core->LoadShop().OnNext(Rx::unit);
    core->LoadShop().OnNext(Rx::unit);
    // Both catalogues arrive before the store answers its first initialisation.
    PumpUntil([] { return Purchasing::Store::Device().CallsOf("Initialize").size() == 2; });
    Settle([&] { return !coins->Values().empty(); });
    // Gives a second redemption, if one had been started by mistake, another turn to show up
    // before the requests are counted.
    Settle([] { return true; });
    EXPECT_EQ(RequestsTo("/shop/purchase/ios/user/" + std::to_string(player)).size(), 1u);
    EXPECT_EQ(coins->Values(), (std::vector<std::int32_t>{kStartingCoins + 500}));
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"coins coinpack_small"}));
    // The transaction was handed over twice, yet the store is told only once that it is done.
    EXPECT_EQ(Purchasing::Store::Device().CallsOf("ConfirmPendingPurchase").size(), 1u);
    EXPECT_TRUE(Purchasing::Store::Device().OpenTransactions().empty());
}

// The shop lists an offer bundle by its store entry's id; its catalogue id names no kind.
TEST_F(StorePurchasesTest, AnOfferListedByItsStoreEntryIsRedeemedAsABundle) {
    auto catalogue = Backend::Economy::StandardCatalogue();
    // The entry's id "bundle_spring" differs from the product's id "spring_pack" on purpose: only
    // the entry's id carries the word that tells the kind.
    const Backend::Economy::StoreEntry entry{"bundle_spring", "com.korvane.tallorin.spring", 1.99};
    catalogue.push_back({"spring_pack", "Spring", {{"coins", 300}, {"mark word", 2}}, {}, entry, entry});
    // The backend's catalogue and the store's list both need the product, and both before the shop
    // is loaded: the first makes it an offer, the second makes it purchasable.
    Economy().SetCatalogue(catalogue);
    Purchasing::Store::Device().List({entry.StoreProductId, {"$1.99", "", "", "USD", 1.99}, true});
    Start();
    LoadShop();
    ASSERT_FALSE(offers->Values().empty());
    EXPECT_EQ(offers->Values().back().back().Id, "spring_pack");
    Buy(entry.StoreProductId);
    // An error also ends the wait, so a failed redemption is shown with its message by the
    // assertion below.
    Settle([&] { return !bundles->Values().empty() || !errors.empty(); });
    ASSERT_EQ(bundles->Values().size(), 1u) << (errors.empty() ? "" : ErrorMessage(errors[0]));
    EXPECT_EQ(bundles->Values()[0].Coins, kStartingCoins + 300);
    // The metric names the product by its catalogue id, not by the id of its store entry.
    EXPECT_EQ(metrics->events, (std::vector<std::string>{"bundle spring_pack Shop"}));
    EXPECT_TRUE(Purchasing::Store::Device().OpenTransactions().empty());
}

TEST_F(StorePurchasesTest, ARepeatedRedemptionOfOneTransactionCreditsOnce) {
    Start();
    LoadShop();
    Buy(kCoins);
    Settle([&] { return !coins->Values().empty(); });
    const auto finished = Purchasing::Store::Device().FinishedTransactions();
    ASSERT_EQ(finished.size(), 1u);
    // Rebuilds the request from the receipt of the closed transaction, as if the answer to the
    // first redemption had been lost and the client asked again.
    const Dto::IAPRequest again{"coinpack_small", kCoins,
                                nlohmann::json::parse(finished[0].Receipt)["Payload"].get<std::string>(), ""};
    auto answer = Run(shop->PurchaseProduct(again));
    ASSERT_EQ(answer->Values().size(), 1u) << answer->ErrorMessage();
    // The repeat is answered as a success with the balance unchanged by it: 500 coins above the
    // start, not 1000.
    EXPECT_EQ(answer->Values()[0].Coins, kStartingCoins + 500);
    EXPECT_EQ(Economy().Redemptions().size(), 1u);
}

TEST_F(StorePurchasesTest, TheBackendCreditsTheCatalogueNeverTheBodyAndRefusesForgedReceipts) {
    Start();
    LoadShop();
    // The body claims the large pack while the receipt names the small one's store id, and the
    // signature doesn't belong to the data.
    const Dto::IAPRequest forged{"coinpack_large", kCoins,
                                 R"({"orderId":"X","productId":"com.korvane.tallorin.coins500"})", "00"};
    EXPECT_TRUE(Run(shop->PurchaseProduct(forged))->FailedWith<Domain::Services::CouldNotPurchaseProduct>());
    // A receipt without content or signature is refused with the same kind of error.
    const auto unsignedReceipt = Run(shop->PurchaseProduct({"coinpack_small", kCoins, "{}", ""}));
    ASSERT_TRUE(unsignedReceipt->FailedWith<Domain::Services::CouldNotPurchaseProduct>());
    EXPECT_EQ(unsignedReceipt->ErrorMessage().rfind(
                  "error purchasing product: Metagame/Infrastructure/HttpShopService/PurchaseProduct line:", 0),
              0u);
    // No coins moved, whichever product the bodies named.
    EXPECT_EQ(Economy().Balance(player).at("coins"), kStartingCoins);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing

namespace Korvane::Tallorin::Metagame::Testing {
namespace {

// The facade with the shop's own metrics over a recording metrics service.
class ShopOverLoopbackTest : public StorePurchasesTest {
protected:
    // Builds the facade directly and not through Start(), so the base's recorders stay null. Tests
    // of this class make their own recorders and must not call LoadShop() or read coins and the
    // like.
    void SetUp() override {
        StorePurchasesTest::SetUp();
        core = std::make_unique<Core>(errorBus.AsObserver(), ignorableBus.AsObserver(), account, rewardTime, shop,
                                      std::make_shared<Infrastructure::EngineIAPShopService>(StorePlatform::Editor),
                                      resources, std::make_shared<FakeRewardService>(), stock,
                                      std::make_shared<RecordingNotifications>(),
                                      std::make_shared<Infrastructure::ShopMetrics>(analytics),
                                      std::make_shared<TableLocalization>(), adsDisabler, StorePlatform::Editor);
    }
    // Kept as a member because the facade sees it only through ShopMetrics, while the tests read
    // the events it was given.
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> analytics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<InMemoryPowerUps> stock = std::make_shared<InMemoryPowerUps>();
};

TEST_F(ShopOverLoopbackTest, OneShopLoadSendsTheProductsAndTheResourcesRequests) {
    // Both recorders subscribe before the load, so an answer that arrives quickly isn't missed.
    Recorder<std::vector<IapProduct>> coinPacksFetched(core->OnCoinsIapFetched());
    Recorder<Dto::UserResources> balances(core->OnUserResourcesUpdated());
    core->LoadShop().OnNext(Rx::unit);
    Settle([&] { return !coinPacksFetched.Values().empty() && !balances.Values().empty(); });
    // A single load asks for the products once and for the balance once; a doubled subscription
    // inside the facade would show here as a second request.
    EXPECT_EQ(RequestsTo("/shop/products").size(), 1u);
    EXPECT_EQ(RequestsTo("/resources" + UserPath()).size(), 1u);
}

TEST_F(ShopOverLoopbackTest, ATradeIsPublishedWithThePowerUpsNameAndAFailedOneTouchesNoCounter) {
    // Enough for one trade at 400 coins but not for two: 50 are left for the second attempt.
    Economy().SetBalance(player, {{"coins", 450}});
    Recorder<Dto::UserResources> balances(core->OnUserResourcesUpdated());
    core->TradePowerUp().OnNext({"suggest_words_5", "coins"});
    Settle([&] { return !balances.Values().empty(); });
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "ecn_buy_powerup");
    const auto& properties = analytics->events[0].properties;
    // The power-up's name with a blank, not the product id "suggest_words_5" that was traded.
    EXPECT_EQ(properties["pu_type"], Analytics::Data::PropertyValue(std::string("suggest words")));
    EXPECT_EQ(properties["product_type"], Analytics::Data::PropertyValue(std::string("coins")));
    // The balance after the trade, 450 - 400 = 50.
    EXPECT_EQ(properties["coins_balance"], Analytics::Data::PropertyValue(std::int64_t{50}));
    EXPECT_EQ(stock->GetAmount(Dto::PowerUp::SuggestWords), 5);
    // Taken after the successful trade, so the comparison below covers only writes made by the
    // refused one.
    const auto written = account->writes.size();

    core->TradePowerUp().OnNext({"suggest_words_5", "coins"});  // 50 coins left: refused
    Settle([&] { return !errors.empty(); });
    EXPECT_TRUE(IsError<Tallorin::Services::CouldNotTrade>(errors[0]));
    // No event was added for the refusal, and the stock below stays at the 5 from the first trade.
    EXPECT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(account->writes.size(), written);
    EXPECT_EQ(stock->GetAmount(Dto::PowerUp::SuggestWords), 5);
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Testing
