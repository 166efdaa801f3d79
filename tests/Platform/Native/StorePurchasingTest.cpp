/*
 * Exercises the purchasing module against a simulated store, from initialisation through purchases
 * and receipts to confirmation. A builder's product ids go to the store, which posts its answers
 * to the fixture's main-thread queue. Draining that queue calls the recording listener, and the
 * controller it receives starts and confirms purchases. The queue therefore has to be pumped
 * before a test looks at the listener. Store::Device() is shared between tests: Reset starts it
 * afresh, while Restart begins a new run that keeps open transactions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Native/StorePurchasing.h"
#include "Support/Recorder.h"

namespace Korvane::Native::Purchasing {
namespace {

using Korvane::Testing::Recorder;

// Records what the module tells it and answers purchases as told.
class RecordingListener final : public IStoreListener {
public:
    // A later successful initialisation replaces both pointers, so a test that needs the
    // controller of an earlier run has to copy it first.
    void OnInitialized(std::shared_ptr<IStoreController> c, std::shared_ptr<IExtensionProvider> e) override {
        controller = std::move(c);
        extensions = std::move(e);
        Heard("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Heard("failed " + std::string(ToString(reason)));
    }
    // The message is appended after a space even when empty, so the recorded text also shows which
    // of the two overloads was called.
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
        Heard("failed " + std::string(ToString(reason)) + " " + message);
    }
    // The answer decides what becomes of the transaction: Pending leaves it open until it is
    // confirmed, Complete finishes it at once.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override {
        bought.push_back(purchase.PurchasedProduct);
        // The id is copied now because the product is shared and takes on the id of a later
        // transaction of the same product.
        transactions.push_back(purchase.PurchasedProduct->TransactionId().Or(std::string()));
        Heard("bought " + purchase.PurchasedProduct->Definition().Id);
        return answer;
    }
    void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) override {
        Heard("refused " + product->Definition().Id + " " + std::string(ToString(reason)));
    }

    // The thread check latches: one callback from another thread leaves onMainThread false for the
    // rest of the listener's life.
    void Heard(std::string what) {
        events.push_back(std::move(what));
        onMainThread = onMainThread && std::this_thread::get_id() == mainThreadId;
    }

    // Taken when the listener is constructed, which the tests do on their own thread, the one that
    // drains the queue.
    std::thread::id mainThreadId = std::this_thread::get_id();
    bool onMainThread = true;
    std::vector<std::string> events;
    std::vector<ProductPtr> bought;
    std::vector<std::string> transactions;  // the transaction each purchase handed over
    std::shared_ptr<IStoreController> controller;
    std::shared_ptr<IExtensionProvider> extensions;
    // Pending by default, so a purchase stays open unless the test sets Complete before the
    // purchase is handed over.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Pending;
};

class StorePurchasingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Store::Device().Reset();
        Store::Device().SetMainThread(mainThread);
        Store::Device().List({"coins", {"$0.99", "Coins", "100 coins", "USD", 0.99}, true});
        Store::Device().List({"gems", {"$4.99", "Gems", "gems", "USD", 4.99}, true});
    }
    void TearDown() override { Store::Device().Reset(); }

    // A drained callback can lead to more store work, so flushing and draining alternate until a
    // drain finds nothing to run.
    void Answer() {
        do {
            Store::Device().Flush();
        } while (mainThread->Drain() > 0);
    }
    // Uses whichever listener is set at the time of the call, and may be called again in one test
    // to play a further run.
    void Initialize(const std::vector<std::string>& ids = {"coins", "gems"}) {
        auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        for (const auto& id : ids) builder.AddProduct(id, ProductType::Consumable);
        EnginePurchasing::Initialize(listener, builder);
        Answer();
    }

    // Each test has its own queue, which SetUp hands to the store after the reset.
    std::shared_ptr<Rx::MainThreadQueue> mainThread = std::make_shared<Rx::MainThreadQueue>();
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
};

TEST_F(StorePurchasingTest, TheStoreAnswersFromItsThreadThroughTheMainThreadQueue) {
    auto builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    builder.AddProduct("coins", ProductType::Consumable).AddProduct("unlisted", ProductType::Consumable);
    EnginePurchasing::Initialize(listener, builder);
    // Flushed without draining, to show that the store's thread only posts and never calls the
    // listener itself.
    Store::Device().Flush();
    EXPECT_TRUE(listener->events.empty());  // posted, not yet drained
    mainThread->Drain();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(listener->onMainThread);
    ASSERT_TRUE(listener->controller && listener->extensions);
    // The controller holds what was configured and the store lists.
    ASSERT_EQ(listener->controller->Products().All().size(), 1u);
    auto coins = listener->controller->Products().WithId("coins");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Metadata().LocalizedPriceString, "$0.99");
    EXPECT_EQ(coins->Metadata().IsoCurrencyCode, "USD");
    EXPECT_TRUE(coins->AvailableToPurchase());
    EXPECT_FALSE(coins->HasReceipt());
    auto initialize = Store::Device().CallsOf("Initialize");
    ASSERT_EQ(initialize.size(), 1u);
    // The store is asked for both ids, though the controller ends up with just the one it lists.
    EXPECT_EQ(initialize[0].Arguments, (std::vector<SdkValue>{std::string("coins"), std::string("unlisted")}));
}

TEST_F(StorePurchasingTest, ServicesCoreStartsWithItsEnvironmentOrFailsAsScripted) {
    Recorder<Rx::Unit> started(ServicesCore::InitializeAsync(InitializationOptions().SetEnvironmentName("production")));
    EXPECT_FALSE(started.Ended());
    Answer();
    EXPECT_TRUE(started.Completed());
    EXPECT_EQ(Store::Device().CallsOf("ServicesCore.InitializeAsync")[0].Arguments,
              (std::vector<SdkValue>{std::string("production")}));
    // The scripted exception reaches the next start as the error of its stream, and is not thrown
    // at the caller.
    Store::Device().FailNextServicesStart(std::make_exception_ptr(Korvane::Error("offline")));
    Recorder<Rx::Unit> failed(ServicesCore::InitializeAsync(InitializationOptions()));
    Answer();
    EXPECT_EQ(failed.ErrorMessage(), "offline");
}

TEST_F(StorePurchasingTest, InitialisationFailsAsScriptedOrWhenTheStoreListsNothingConfigured) {
    // Each scripted failure is used up by the next initialisation. The third attempt has none left
    // and fails by itself, because no configured id is listed.
    Store::Device().FailNextInitialization(InitializationFailureReason::AppNotKnown, std::string("unknown app"));
    Initialize();
    Store::Device().FailNextInitialization(InitializationFailureReason::PurchasingUnavailable);
    Initialize();
    Initialize({"unlisted"});
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"failed AppNotKnown unknown app", "failed PurchasingUnavailable",
                                        "failed NoProductsAvailable"}));
    // OnInitialized was not reached in any of the three attempts, so the pointer is still null.
    EXPECT_FALSE(listener->controller);
}

TEST_F(StorePurchasingTest, APurchaseAnsweredPendingStaysOpenAcrossRunsUntilConfirmed) {
    Store::Device().SetSigner([](const std::string& data) { return "sig:" + std::to_string(data.size()); });
    Initialize();
    listener->controller->InitiatePurchase("coins");
    Answer();
    ASSERT_EQ(listener->bought.size(), 1u);
    auto open = Store::Device().OpenTransactions();
    ASSERT_EQ(open.size(), 1u);
    const auto& product = listener->bought[0];
    EXPECT_EQ(product->TransactionId(), Maybe<std::string>(open[0].TransactionId));
    auto receipt = nlohmann::json::parse(*product->Receipt());
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], open[0].TransactionId);
    // The receipt is JSON within JSON. Its Payload is a string that has to be parsed again to
    // reach the purchase data and its signature, and the purchase data is once more JSON in a
    // string.
    auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    EXPECT_EQ(payload["json"], open[0].PurchaseData);
    EXPECT_EQ(payload["signature"], "sig:" + std::to_string(open[0].PurchaseData.size()));
    EXPECT_EQ(nlohmann::json::parse(open[0].PurchaseData)["productId"], "coins");

    // A new run: the store hands the open transaction over again after initialising.
    Store::Device().Restart();
    // A separate listener keeps the events of the first run out of the comparison below.
    auto nextRun = std::make_shared<RecordingListener>();
    listener = nextRun;
    Initialize();
    EXPECT_EQ(nextRun->events, (std::vector<std::string>{"initialized", "bought coins"}));
    // The id comes from the listener's own record of the purchase, not from the product, which may
    // have moved on to another transaction.
    nextRun->controller->ConfirmPendingPurchase(nextRun->bought[0], nextRun->transactions[0]);
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
    EXPECT_EQ(Store::Device().FinishedTransactions().size(), 1u);
    EXPECT_EQ(Store::Device().CallsOf("ConfirmPendingPurchase")[0].Arguments,
              (std::vector<SdkValue>{std::string("coins"), open[0].TransactionId}));
}

// Two transactions of one product in flight: the product carries the later one's receipt by the time the earlier
// one is confirmed, and the confirmation closes the transaction it names all the same.
TEST_F(StorePurchasingTest, AConfirmationClosesTheTransactionItNamesAndNoOther) {
    const auto first = Store::Device().AddOpenTransaction("coins");
    const auto second = Store::Device().AddOpenTransaction("coins");
    const auto gems = Store::Device().AddOpenTransaction("gems");
    Initialize();
    // Initialising hands over the open transactions in the order they were made, both of coins
    // included.
    ASSERT_EQ(listener->transactions,
              (std::vector<std::string>{first.TransactionId, second.TransactionId, gems.TransactionId}));
    const auto coins = listener->controller->Products().WithId("coins");
    ASSERT_EQ(coins->TransactionId(), Maybe<std::string>(second.TransactionId));

    // Each entry pairs a label for the failure trace with an id that is no open transaction of
    // coins. Confirming it must leave all three transactions open.
    const std::pair<std::string, std::string> ignored[] = {
        {"another product's transaction", gems.TransactionId},
        {"a transaction the store never made", "TXN-99"},
        {"no transaction", ""},
    };
    for (const auto& [what, id] : ignored) {
        SCOPED_TRACE(what);
        listener->controller->ConfirmPendingPurchase(coins, id);
        EXPECT_EQ(Store::Device().OpenTransactions().size(), 3u);
    }
    listener->controller->ConfirmPendingPurchase(coins, first.TransactionId);
    EXPECT_EQ(Store::Device().FinishedTransactions(), (std::vector<Transaction>{first}));
    // The transactions that remain keep their order.
    EXPECT_EQ(Store::Device().OpenTransactions(), (std::vector<Transaction>{second, gems}));
}

// A backend redeems each transaction id once, and outlives runs of the game: the ids of a new run (and of another
// device, which starts afresh as a reset store does) never repeat those of an earlier one. The purchase data
// names the same id as its order.
TEST_F(StorePurchasingTest, TransactionIdsNeverRepeatAcrossRunsOrDevices) {
    // Shared by the three stages below, so an id is checked against those of earlier runs as well
    // as its own. Nine different ids are expected in the end.
    std::set<std::string> ids;
    const auto make = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < 3; ++i) {
            const auto transaction = Store::Device().AddOpenTransaction("coins");
            // A search that may match only at position 0, which makes it a test for the prefix.
            EXPECT_EQ(transaction.TransactionId.rfind("TXN-", 0), 0u) << transaction.TransactionId;
            EXPECT_EQ(nlohmann::json::parse(transaction.PurchaseData)["orderId"], transaction.TransactionId);
            EXPECT_TRUE(ids.insert(transaction.TransactionId).second) << transaction.TransactionId << " again";
        }
    };
    make("the first run");
    Store::Device().Restart();
    make("the next run");
    Store::Device().Reset();
    // A reset store starts afresh, so the product is listed again before transactions are made for
    // it.
    Store::Device().List({"coins", {"$0.99", "Coins", "100 coins", "USD", 0.99}, true});
    make("a fresh store");
}

TEST_F(StorePurchasingTest, APurchaseAnsweredCompleteIsFinishedAtOnce) {
    // Set before initialising, because the open gems transaction is handed over, and answered,
    // during that step.
    listener->answer = PurchaseProcessingResult::Complete;
    Store::Device().AddOpenTransaction("gems");
    Initialize();
    listener->controller->InitiatePurchase("coins");
    Answer();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"initialized", "bought gems", "bought coins"}));
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
    // One is the transaction left open beforehand, the other the purchase made in this run.
    EXPECT_EQ(Store::Device().FinishedTransactions().size(), 2u);
}

TEST_F(StorePurchasingTest, ReceiptsOfTheOtherFormsCarryThePurchaseDataItself) {
    for (auto [form, name] :
         {std::pair{ReceiptForm::AppleAppStore, "AppleAppStore"}, {ReceiptForm::Editor, "Editor"}}) {
        SCOPED_TRACE(name);
        Store::Device().SetReceiptForm(form);
        auto transaction = Store::Device().AddOpenTransaction("coins");
        auto receipt = nlohmann::json::parse(transaction.Receipt);
        EXPECT_EQ(receipt["Store"], name);
        // In these forms the payload is the purchase data string as it stands, with no envelope of
        // data and signature around it.
        EXPECT_EQ(receipt["Payload"], transaction.PurchaseData);
    }
}

TEST_F(StorePurchasingTest, AskedToTheOtherFormsCarryTheSignedEnvelopeToo) {
    Store::Device().SetSigner([](const std::string& data) { return "sig:" + std::to_string(data.size()); });
    // The signer, this switch and the receipt form are set before the transaction is made, as its
    // receipt and signature come with it.
    Store::Device().SetEnvelopeForAllForms(true);
    Store::Device().SetReceiptForm(ReceiptForm::Editor);
    auto transaction = Store::Device().AddOpenTransaction("coins");
    auto payload = nlohmann::json::parse(nlohmann::json::parse(transaction.Receipt)["Payload"].get<std::string>());
    EXPECT_EQ(payload["json"], transaction.PurchaseData);
    EXPECT_EQ(payload["signature"], transaction.Signature);
}

TEST_F(StorePurchasingTest, RefusedPurchasesNameTheirReason) {
    Initialize();
    // The change is followed by a restart and a second initialisation, so the purchases below run
    // against products fetched after it. That is why "initialized" is expected twice.
    Store::Device().SetAvailable("gems", false);
    Store::Device().Restart();
    Initialize();
    // Applies to the next purchase alone, which is the one of coins. The other two are refused on
    // their own account: gems is unavailable and "nothing" is not a known product.
    Store::Device().FailNextPurchase(PurchaseFailureReason::UserCancelled);
    listener->controller->InitiatePurchase("coins");
    listener->controller->InitiatePurchase("gems");
    listener->controller->InitiatePurchase("nothing");
    Answer();
    // Even the unknown id arrives with a product that carries it. The listener reads the product's
    // definition without a null check and relies on this.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "initialized", "refused coins UserCancelled",
                                        "refused gems ProductUnavailable", "refused nothing ProductUnavailable"}));
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
}

TEST_F(StorePurchasingTest, AControllerOfAnEarlierRunDoesNothing) {
    Initialize();
    // Kept from before the restart, and used below without initialising again.
    auto stale = listener->controller;
    Store::Device().Restart();
    stale->InitiatePurchase("coins");
    Answer();
    EXPECT_EQ(listener->events, (std::vector<std::string>{"initialized"}));
    EXPECT_TRUE(Store::Device().OpenTransactions().empty());
}

}  // namespace
}  // namespace Korvane::Native::Purchasing
