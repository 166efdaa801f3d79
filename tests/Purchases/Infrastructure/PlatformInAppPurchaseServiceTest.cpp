/*
 * Checks the in-app purchase adapter between a scripted store device, an in-memory registry and a
 * scripted backend. The usual path registers products, waits for the ready signal, buys in the
 * store, posts the receipt to the backend and closes the store transaction when the backend has
 * accepted it. The adapter's purchase state moves from NotInitialized to Idle and to InTransaction
 * during a purchase, and it decides whether a new purchase may start. The initialised store is
 * shared between adapters while the state belongs to one adapter, so tests that replace the
 * adapter or forget the store have to mind both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/JsonObject.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/ConsoleCapture.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases::Infrastructure {
namespace {

using namespace Testing;
using Domain::Services::PurchaseResult;
using Korvane::Testing::Recorder;
using Native::Purchasing::Store;
namespace Errors = Domain::Errors;

class PlatformInAppPurchaseServiceTest : public PurchasesFixture {
protected:
    void SetUp() override {
        PurchasesFixture::SetUp();
        // The signature depends on nothing but the length of the data, for example "signed(12)"
        // for twelve bytes. That is enough here, because the scripted backend does not verify it.
        Store::Device().SetSigner(
            [](const std::string& data) { return "signed(" + std::to_string(data.size()) + ")"; });
        List("store.coins", "0,99 €", 0.99, "EUR");
        List("store.gems", "$4.99", 4.99, "USD");
        adapter = MakeAdapter();
    }

    // Each call gives an adapter with a state of its own over the same registry. The initialised
    // store is not renewed by this; ForgetStore does that.
    std::shared_ptr<PlatformInAppPurchaseService> MakeAdapter() {
        return std::make_shared<PlatformInAppPurchaseService>(ShopService(), registry, host.MainThread());
    }

    // Ids are passed on as given, duplicates included, and each one is registered as a consumable.
    static std::vector<InAppProductRegistration> Registrations(const std::vector<std::string>& ids) {
        std::vector<InAppProductRegistration> registrations;
        for (const auto& id : ids) registrations.push_back(InAppProductRegistration::AsConsumableProduct(id));
        return registrations;
    }

    // Registers the store's products for the user and waits until the adapter is ready.
    void Ready(const std::string& userId = UserId) {
        // Subscribed before the registration, because with a store that is ready already the
        // signal comes inside RegisterProducts. Take(1) ends the recorder at that signal, which
        // the wait below needs.
        Recorder<Rx::Unit> signal(adapter->OnPurchaseInitialized().Take(1));
        Recorder<Rx::Unit> registration(
            adapter->RegisterProducts(userId, Registrations({"store.coins", "store.gems"})));
        // A failed ASSERT returns from this helper and not from the test that called it, so a test
        // goes on after a failed Ready and its later expectations fail too.
        ASSERT_TRUE(Until([&] { return signal.Ended() && registration.Ended(); }));
        ASSERT_TRUE(signal.Completed()) << signal.ErrorMessage();
    }

    // The registry's record of catalogue product "coinpack" for "store.coins".
    Domain::PurchaseOrder RegisterCoinpack() {
        auto definition = std::make_shared<const ProductDefinition>(
            "coinpack", "Coins", "100 coins", Domain::ShareList<std::string>({}),
            Domain::ShareList<Domain::Item>({{"coins", 100}}), 0);
        Domain::IAPProductRecord record(definition,
                                        std::make_shared<const Domain::PaymentMethods::IAPPaymentMethod>(
                                            "IN_APP_ANDROID", "m1", "store.coins", 0.99f),
                                        {"EUR", "0,99 €"});
        // The result is not waited for, and the order is built from the record itself rather than
        // read back from the registry.
        Recorder<Rx::Unit> done(registry->RegisterIapProducts({record}));
        return Domain::PurchaseOrder::From(record);
    }

    // Uses the adapter the fixture holds at the time of the call, so a test that has put in a new
    // one buys through that. The player is UserId in each case.
    std::unique_ptr<Recorder<PurchaseResult>> Buy(const Domain::PurchaseOrder& order) {
        auto recorder = std::make_unique<Recorder<PurchaseResult>>(adapter->Purchase(UserId, order));
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    std::shared_ptr<InMemoryRegistry> registry = std::make_shared<InMemoryRegistry>();
    std::shared_ptr<PlatformInAppPurchaseService> adapter;
};

TEST_F(PlatformInAppPurchaseServiceTest, APurchaseBeforeInitialisationIsRefusedAsATransactionInProgress) {
    // The refusal arrives at subscription, without the main-thread queue being run, and the store
    // sees no call at all.
    Recorder<PurchaseResult> early(adapter->Purchase(UserId, RegisterCoinpack()));
    EXPECT_TRUE(early.FailedWith<Errors::TransactionInProgressException>());
    EXPECT_EQ(early.ErrorMessage(), "");
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::NotInitialized);
    EXPECT_TRUE(Store::Device().Calls().empty());
}

TEST_F(PlatformInAppPurchaseServiceTest, RegistrationStartsTheServicesAndTheStoreAndYieldsBeforeTheStoreAnswers) {
    // One list for both streams, so that the order between the registration and the ready signal
    // can be checked.
    std::vector<std::string> events;
    auto signal = adapter->OnPurchaseInitialized().Subscribe([&] { events.push_back("ready"); });
    auto registration = adapter->RegisterProducts(UserId, Registrations({"store.coins", "store.gems", "store.coins"}))
                            .Subscribe([&] { events.push_back("registered"); }, [](const std::exception_ptr&) {},
                                       [&] { events.push_back("completed"); });
    EXPECT_TRUE(Store::Device().Calls().empty());  // the set-up runs from the main-thread queue
    Settle();
    // The registration yields and completes first, and the ready signal follows once the store has
    // answered. Code that needs the store has to wait for the signal, not for the registration.
    EXPECT_EQ(events, (std::vector<std::string>{"registered", "completed", "ready"}));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    auto calls = Store::Device().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Method, "ServicesCore.InitializeAsync");
    EXPECT_EQ(calls[0].Arguments, (std::vector<Native::SdkValue>{std::string("production")}));
    // The id given twice reaches the store twice; the adapter does not remove duplicates.
    EXPECT_EQ(calls[1].Method, "Initialize");
    EXPECT_EQ(calls[1].Arguments, (std::vector<Native::SdkValue>{std::string("store.coins"), std::string("store.gems"),
                                                                 std::string("store.coins")}));
    EXPECT_EQ(std::get<std::string>(calls[1].Values[0].second), "Consumable");

    // Ready already: the signal comes inside the call, and the store is not initialised again.
    events.clear();
    // The first subscription is still open and records a second "ready" with no Settle in between,
    // so the signal may come more than once to one subscriber.
    Recorder<Rx::Unit> again(adapter->RegisterProducts(UserId, Registrations({"store.coins"})));
    EXPECT_EQ(events, (std::vector<std::string>{"ready"}));
    EXPECT_TRUE(again.Completed());
    Settle();
    EXPECT_EQ(Store::Device().Calls().size(), 2u);
    // The handlers write to the local events, so both subscriptions are ended before it goes out
    // of scope.
    signal.Dispose();
    registration.Dispose();
}

TEST_F(PlatformInAppPurchaseServiceTest, NothingToRegisterSignalsAtOnceWithoutAStore) {
    Recorder<Rx::Unit> signal(adapter->OnPurchaseInitialized());
    // With an empty list there is nothing to wait for, so the signal is given inside the call. The
    // state stays NotInitialized all the same: a ready signal alone does not prove that the
    // adapter can buy.
    Recorder<Rx::Unit> registration(adapter->RegisterProducts(UserId, {}));
    EXPECT_EQ(signal.Values().size(), 1u);
    EXPECT_TRUE(registration.Completed());
    Settle();
    EXPECT_TRUE(Store::Device().Calls().empty());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::NotInitialized);
}

TEST_F(PlatformInAppPurchaseServiceTest, ARefusedInitialisationFailsTheSignalForGood) {
    struct Case {
        std::string name;
        std::function<void()> script;
        std::string message;
    };
    using Native::Purchasing::InitializationFailureReason;
    // The texts are joined without a space, giving "Failed:AppNotKnown" and "Messageno app", and
    // are compared exactly. In the last case the reset drops the products listed by SetUp, so the
    // store finds none of the ids asked for, and the device is handed its main thread again before
    // it is used.
    const Case cases[] = {
        {"a reason", [] { Store::Device().FailNextInitialization(InitializationFailureReason::PurchasingUnavailable); },
         "Engine Purchasing Module Initialization Failed:PurchasingUnavailable"},
        {"a reason and a message",
         [] {
             Store::Device().FailNextInitialization(InitializationFailureReason::AppNotKnown, std::string("no app"));
         },
         "Engine Purchasing Module Initialization Failed:AppNotKnown ,with Messageno app"},
        {"nothing the store lists",
         [] {
             Store::Device().Reset();
             Store::Device().SetMainThread(Engine::Host::Current().MainThread());
         },
         "Engine Purchasing Module Initialization Failed:NoProductsAvailable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.script();
        // A failure stays with the adapter that met it, so each case needs a new one.
        adapter = MakeAdapter();
        Recorder<Rx::Unit> signal(adapter->OnPurchaseInitialized());
        Recorder<Rx::Unit> registration(adapter->RegisterProducts(UserId, Registrations({"store.coins"})));
        Settle();
        // The registration completes even though the store refused. The failure shows on the ready
        // signal and nowhere in this stream.
        EXPECT_TRUE(registration.Completed());
        EXPECT_TRUE(signal.FailedWith<Errors::PurchasesInitializationException>());
        EXPECT_EQ(signal.ErrorMessage(), c.message);
        EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::NotInitialized);
        // A subscriber that comes after the failure gets the same error at once, so a late caller
        // is not left waiting.
        Recorder<Rx::Unit> later(adapter->OnPurchaseInitialized());
        EXPECT_EQ(later.ErrorMessage(), c.message);
    }
}

TEST_F(PlatformInAppPurchaseServiceTest, AFailedServicesStartFailsTheRegistration) {
    // Unlike a refusal by the store, an error from the services start goes into the registration
    // stream unchanged, and the store's own Initialize is then not called.
    Store::Device().FailNextServicesStart(std::make_exception_ptr(Korvane::Error("services down")));
    Recorder<Rx::Unit> registration(adapter->RegisterProducts(UserId, Registrations({"store.coins"})));
    Settle();
    EXPECT_EQ(registration.ErrorMessage(), "services down");
    EXPECT_TRUE(Store::Device().CallsOf("Initialize").empty());
}

TEST_F(PlatformInAppPurchaseServiceTest, ABoughtProductIsConfirmedAtTheBackendThenClosedInTheStore) {
    Ready();
    auto order = RegisterCoinpack();
    // The three numbers differ, so a mix-up of price, localized price and conversion rate would
    // show in the result.
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply("0.99", "0.89", "1.1")});
    auto recorder = Buy(order);
    ASSERT_EQ(recorder->Values().size(), 1u) << recorder->ErrorMessage();
    EXPECT_EQ(recorder->Values()[0], (PurchaseResult{0.99, 0.89, 1.1}));
    EXPECT_TRUE(recorder->Completed());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    auto finished = Store::Device().FinishedTransactions();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    auto body = Json::JsonObject::FromJson(received[0].Body);
    EXPECT_EQ(body.GetString("productId"), Maybe<std::string>("coinpack"));
    EXPECT_EQ(body.GetString("storeProductId"), Maybe<std::string>("store.coins"));
    // The backend gets the purchase data and its signature as two separate keys, each equal to
    // what the store holds for the transaction, so that the signature still fits the text it was
    // made for.
    EXPECT_EQ(body.GetString("receipt"), Maybe<std::string>(finished[0].PurchaseData));
    EXPECT_EQ(body.GetString("signature"), Maybe<std::string>(finished[0].Signature));
    EXPECT_FLOAT_EQ(body.GetFloat("price"), 0.99f);
    EXPECT_EQ(body.GetString("isoCurrencyCode"), Maybe<std::string>("EUR"));
    ASSERT_EQ(Store::Device().CallsOf("ConfirmPendingPurchase").size(), 1u);
}

TEST_F(PlatformInAppPurchaseServiceTest, ThePurchaseHoldsTheAdapterUntilTheBackendHasAnswered) {
    Ready();
    auto order = RegisterCoinpack();
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply(), {}, "application/json", 0.3});
    Recorder<PurchaseResult> first(adapter->Purchase(UserId, order));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::InTransaction);
    // The first purchase has not left the store stage yet. The refusal comes from the adapter's
    // state, before the store is asked.
    Recorder<PurchaseResult> whileInStore(adapter->Purchase(UserId, order));
    EXPECT_TRUE(whileInStore.FailedWith<Errors::TransactionInProgressException>());

    // Bought in the store, confirmation under way: still in its transaction.
    ASSERT_TRUE(Until([&] { return backend.RequestCount() == 1; }));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::InTransaction);
    // Second point in time: the backend has the request but the stream has not ended, and a
    // further purchase is still refused.
    Recorder<PurchaseResult> whileConfirming(adapter->Purchase(UserId, order));
    EXPECT_TRUE(whileConfirming.FailedWith<Errors::TransactionInProgressException>());

    Settle([&] { return first.Ended(); });
    EXPECT_EQ(first.Values().size(), 1u);
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
    // Neither of the two refused attempts got as far as the store.
    EXPECT_EQ(Store::Device().CallsOf("InitiatePurchase").size(), 1u);
}

TEST_F(PlatformInAppPurchaseServiceTest, TwoStreamsTakenWhileIdleStartOnePurchase) {
    Ready();
    auto order = RegisterCoinpack();
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply()});
    // Taking a stream does not start anything. The state is checked at subscription, so the first
    // subscriber claims the adapter and the second is refused, although both streams were taken
    // while it was idle.
    auto a = adapter->Purchase(UserId, order);
    auto b = adapter->Purchase(UserId, order);
    Recorder<PurchaseResult> first(a);
    Recorder<PurchaseResult> second(b);
    EXPECT_TRUE(second.FailedWith<Errors::TransactionInProgressException>());
    Settle([&] { return first.Ended(); });
    EXPECT_TRUE(first.Completed());
    EXPECT_EQ(Store::Device().CallsOf("InitiatePurchase").size(), 1u);
}

TEST_F(PlatformInAppPurchaseServiceTest, APurchaseProcessedBeforeIsClosedAndReported) {
    Ready();
    // The backend answers 604 for a receipt it has confirmed before. The caller gets an error, yet
    // the transaction is closed, since an open one would be handed over again at a later start.
    backend.Answer("POST", PurchasePath, Reply{604, ""});
    auto recorder = Buy(RegisterCoinpack());
    EXPECT_TRUE(recorder->FailedWith<Errors::PurchaseAlreadyProcessedException>());
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
    EXPECT_EQ(Store::Device().FinishedTransactions().size(), 1u);
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(PlatformInAppPurchaseServiceTest, ARefusalLeavesTheTransactionOpenAndTheAdapterIdle) {
    Ready();
    auto order = RegisterCoinpack();
    // 603 refuses the receipt. Nothing has been credited, so the transaction must not be confirmed
    // in the store: open, it can still be handed over again.
    backend.Answer("POST", PurchasePath, Reply{603, ""});
    auto refused = Buy(order);
    EXPECT_TRUE(refused->FailedWith<Errors::InvalidPurchaseReceiptException>());
    EXPECT_EQ(Store::Device().OpenTransactions().size(), 1u);
    EXPECT_TRUE(Store::Device().CallsOf("ConfirmPendingPurchase").empty());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    // The transaction left open does not block the next purchase of the same product.
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply()});
    EXPECT_TRUE(Buy(order)->Completed());
}

TEST_F(PlatformInAppPurchaseServiceTest, AStoreRefusalFailsThePurchaseWithItsReasonName) {
    using Native::Purchasing::PurchaseFailureReason;
    Ready();
    auto order = RegisterCoinpack();
    for (auto reason : {PurchaseFailureReason::UserCancelled, PurchaseFailureReason::PaymentDeclined}) {
        SCOPED_TRACE(std::string(Native::Purchasing::ToString(reason)));
        Store::Device().FailNextPurchase(reason);
        auto recorder = Buy(order);
        // A refusal by the store is the plain base error, so callers can tell the reasons apart by
        // the message alone.
        EXPECT_EQ(ErrorTypeName(recorder->Error()), "Error");
        EXPECT_EQ(recorder->ErrorMessage(), Native::Purchasing::ToString(reason));
        EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
    }
    // Without a purchase in the store there is no receipt, and so nothing to send.
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(PlatformInAppPurchaseServiceTest, AProductTheStoreCannotSellFailsPlainlyAndLeavesTheAdapterIdle) {
    Ready();
    auto order = RegisterCoinpack();
    Store::Device().SetAvailable("store.coins", false);
    adapter = MakeAdapter();  // the store keeps its products; a new adapter sees them as they are now
    // Without this the new adapter would find the old store ready, and Ready would not initialise
    // it again with the changed availability.
    PlatformInAppPurchaseService::ForgetStore();
    Ready();
    auto unavailable = Buy(order);
    EXPECT_EQ(unavailable->ErrorMessage(),
              "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    auto unknown = order;
    unknown.StoreProductId = "store.nothing";
    // An id the store does not know and a product that is not available give the same message, so
    // the two cannot be told apart by it.
    EXPECT_EQ(Buy(unknown)->ErrorMessage(), unavailable->ErrorMessage());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    PlatformInAppPurchaseService::ForgetStore();
    // The adapter is still Idle from before and lets the attempt through; it then fails on the
    // missing store. This is a different error from that of an adapter not yet initialised, which
    // reports a transaction in progress.
    EXPECT_EQ(Buy(order)->ErrorMessage(), "BuyProductID FAIL. Not initialized.");
    EXPECT_TRUE(Store::Device().CallsOf("InitiatePurchase").empty());
}

TEST_F(PlatformInAppPurchaseServiceTest, ATransactionLeftOpenByAnEarlierRunIsConfirmedForTheRegisteredPlayer) {
    Korvane::Testing::ConsoleCapture console;
    // The record must be in the registry before the store starts, because the open transaction is
    // handed over during the start and its catalogue product is looked up there.
    RegisterCoinpack();
    Store::Device().AddOpenTransaction("store.coins");
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply()});
    Ready(UserId);
    // No stream stands for this confirmation, so the wait is on the store having no open
    // transaction left.
    Settle([] { return Store::Device().OpenTransactions().empty(); });
    ASSERT_EQ(backend.RequestCount(), 1u);
    EXPECT_EQ(Json::JsonObject::FromJson(backend.Requests()[0].Body).GetString("productId"),
              Maybe<std::string>("coinpack"));
    EXPECT_EQ(Store::Device().FinishedTransactions().size(), 1u);
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Processing store.coins"}));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

// Two transactions of one product handed over together: the backend takes the first and refuses the second, so
// the first is closed and the second stays open for the next start.
TEST_F(PlatformInAppPurchaseServiceTest, EachConfirmationClosesItsOwnTransaction) {
    RegisterCoinpack();
    const auto credited = Store::Device().AddOpenTransaction("store.coins");
    const auto refused = Store::Device().AddOpenTransaction("store.coins");
    // The purchase data tells the two transactions apart. The handler holds its own copy of the
    // refused one, and a request with any other receipt, or with none, is accepted.
    backend.Handle("POST", PurchasePath, [refused](const Backend::RecordedRequest& request) {
        const auto receipt = Json::JsonObject::FromJson(request.Body).GetString("receipt").Or(std::string());
        if (receipt == refused.PurchaseData) return Reply{603, ""};
        return Reply{200, PurchaseReply()};
    });
    Ready(UserId);
    // Waits for both requests and not for an empty list of open transactions, since one of them is
    // meant to stay.
    Settle([&] { return backend.RequestCount() == 2; });
    EXPECT_EQ(Store::Device().FinishedTransactions(), (std::vector<Native::Purchasing::Transaction>{credited}));
    EXPECT_EQ(Store::Device().OpenTransactions(), (std::vector<Native::Purchasing::Transaction>{refused}));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(PlatformInAppPurchaseServiceTest, ATransactionTheRegistryDoesNotKnowStaysOpen) {
    Korvane::Testing::ConsoleCapture console;
    // The store sells this product and Ready registers it there, but no registry record links it
    // to a catalogue product, so there is no product id to send. The case ends in a console line
    // rather than an error on a stream.
    Store::Device().AddOpenTransaction("store.gems");
    Ready();
    Settle();
    EXPECT_EQ(console.Lines(),
              (std::vector<std::string>{"Processing store.gems",
                                        "Cannot process purchase store.gems , not found in registry"}));
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_EQ(Store::Device().OpenTransactions().size(), 1u);
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(PlatformInAppPurchaseServiceTest, ATransactionHandedOverLaterIsConfirmedForThePlayerRegisteredLast) {
    const std::string otherPath = "/platform/games/KTQ/users/player-1/purchases/android";
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply()});
    // Both players' paths get an answer, so a confirmation for the wrong player would succeed and
    // be caught by the path check at the end.
    backend.Answer("POST", otherPath, Reply{200, PurchaseReply()});
    RegisterCoinpack();
    Ready("player-1");
    // The store is not initialised again here, but the registration still replaces the player to
    // whom later transactions are credited.
    Ready(UserId);  // the next player, with the store ready already
    Store::Device().DeliverPurchase("store.coins");
    Settle([] { return Store::Device().OpenTransactions().empty(); });
    ASSERT_EQ(backend.RequestCount(), 1u);
    EXPECT_EQ(backend.Requests()[0].Path, PurchasePath);
}

TEST_F(PlatformInAppPurchaseServiceTest, AReceiptOfAnotherShapeFailsTheConfirmationAndKeepsTheTransaction) {
    // The purchase itself succeeds in the store. Reading the receipt then fails, before a request
    // is made, so the transaction has to stay open and the adapter has to become idle again.
    Store::Device().SetReceiptForm(Native::Purchasing::ReceiptForm::Editor);
    Ready();
    auto recorder = Buy(RegisterCoinpack());
    EXPECT_TRUE(recorder->FailedWith<Json::Errors::ObjectNotFoundException>()) << ErrorTypeName(recorder->Error());
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_EQ(Store::Device().OpenTransactions().size(), 1u);
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(PlatformInAppPurchaseServiceTest, PricesComeFromTheStoreOnceItIsReady) {
    Recorder<Domain::LocalizedPrice> early(adapter->Localize("store.coins"));
    EXPECT_EQ(early.ErrorMessage(), "Store not initialized");
    Ready();
    Recorder<Domain::LocalizedPrice> coins(adapter->Localize("store.coins"));
    // The price is the store's own text with its currency code, not one formatted from the number
    // 0.99.
    EXPECT_EQ(coins.Values(), (std::vector<Domain::LocalizedPrice>{{"EUR", "0,99 €"}}));
    Recorder<Domain::LocalizedPrice> unknown(adapter->Localize("store.nothing"));
    EXPECT_TRUE(unknown.FailedWith<Errors::IAPProductIdNotRegisteredException>());
    EXPECT_EQ(unknown.ErrorMessage(), "Store product id store.nothing is not registered ");
}

TEST_F(PlatformInAppPurchaseServiceTest, ASecondAdapterFindsTheStoreReadyButBuysNothingUntilTheStoreTellsIt) {
    Ready();
    auto second = MakeAdapter();
    Recorder<Rx::Unit> signal(second->OnPurchaseInitialized());
    Recorder<Rx::Unit> registration(second->RegisterProducts(UserId, Registrations({"store.coins"})));
    EXPECT_EQ(signal.Values().size(), 1u);
    // The second adapter registered store.coins alone and still gets a price for store.gems,
    // because prices are read from the shared store.
    Recorder<Domain::LocalizedPrice> price(second->Localize("store.gems"));
    EXPECT_EQ(price.Values().size(), 1u);
    // A ready store is not enough: the second adapter's own state was not set to Idle by the first
    // one's start, so it refuses just as an adapter does before initialisation.
    Recorder<PurchaseResult> purchase(second->Purchase(UserId, RegisterCoinpack()));
    EXPECT_TRUE(purchase.FailedWith<Errors::TransactionInProgressException>());
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Infrastructure
