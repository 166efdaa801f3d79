/*
 * Runs SamsungInAppPurchaseService against a simulated Samsung device and a scripted backend, and
 * checks when a paid item may be consumed. The path through most tests is the same: Make builds
 * the adapter and lets its owned-list query finish, Register loads the product details, and a
 * purchase then goes from store payment to backend confirmation to consumption. Registration has
 * to succeed before a purchase is accepted. The device is reached through SamsungStore::Device()
 * by both the tests and the plugin, so its call log and its list of owned items serve as the
 * evidence for most expectations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Foundation/Json/JsonObject.h"
#include "Platform/Storage/Resources.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Infrastructure/SamsungIAPException.h"
#include "Purchases/Infrastructure/SamsungIAPFactory.h"
#include "Purchases/Infrastructure/SamsungInAppPurchaseService.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/ConsoleCapture.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases::Infrastructure {
namespace {

using namespace Testing;
using Domain::Services::PurchaseResult;
using Korvane::Testing::Recorder;
using Native::Samsung::ErrorVo;
using Native::Samsung::OperationMode;
using Native::Samsung::SamsungStore;
namespace Errors = Domain::Errors;

class SamsungInAppPurchaseServiceTest : public PurchasesFixture {
protected:
    // The base fixture goes first because the steps below build on what it prepares. Each product
    // has to be known on two sides: the device lists it under its store id, and the registry maps
    // that store id to a product such as "coinpack". The tests buy the coins, so that order is the
    // one kept.
    void SetUp() override {
        PurchasesFixture::SetUp();
        SamsungStore::Device().List({"samsung.coins", "Coins", "1.99", "US$1.99", "USD", "100 coins"});
        SamsungStore::Device().List({"samsung.gems", "Gems", "4.5", "₩4500", "KRW", "gems"});
        order = RegisterRecord("coinpack", "samsung.coins");
        RegisterRecord("gempack", "samsung.gems");
    }

    // Adds one record and hands the whole accumulated list to the registry again, so the second
    // call registers both coinpack and gempack. The recorder subscribes to the registration. The
    // order returned is built from the record just added. Every record gets the same price,
    // US$1.99, whatever the device lists for that store id.
    Domain::PurchaseOrder RegisterRecord(const std::string& productId, const std::string& storeId) {
        records.emplace_back(std::make_shared<const ProductDefinition>(productId, productId, "", nullptr, nullptr, 0),
                             std::make_shared<const Domain::PaymentMethods::IAPPaymentMethod>(
                                 "IN_APP_ANDROID", "m-" + productId, storeId, 1.99f),
                             Domain::LocalizedPrice{"USD", "US$1.99"});
        Recorder<Rx::Unit> done(registry->RegisterIapProducts(records));
        return Domain::PurchaseOrder::From(records.back());
    }

    // Settle lets the owned-list answer arrive before the adapter is handed over, so a test that
    // wants to script that answer, or to put owned items on the device, must do so before calling
    // Make.
    std::unique_ptr<SamsungInAppPurchaseService> Make() {
        auto made = std::make_unique<SamsungInAppPurchaseService>(ShopService(), registry);
        Settle();
        return made;
    }

    // Registers the ids as consumables and waits until the stream ends, in success or in failure.
    // The recorder is returned for tests that check the outcome; callers that drop it still get
    // the wait.
    std::unique_ptr<Recorder<Rx::Unit>> Register(SamsungInAppPurchaseService& adapter,
                                                 const std::vector<std::string>& ids = {"samsung.coins",
                                                                                        "samsung.gems"}) {
        std::vector<InAppProductRegistration> registrations;
        for (const auto& id : ids) registrations.push_back(InAppProductRegistration::AsConsumableProduct(id));
        auto recorder = std::make_unique<Recorder<Rx::Unit>>(adapter.RegisterProducts(UserId, registrations));
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    // Waits for the purchase to end, so the returned recorder already holds a result or an error.
    // A test that has to look at the adapter in mid-purchase subscribes to Purchase itself
    // instead.
    std::unique_ptr<Recorder<PurchaseResult>> Buy(SamsungInAppPurchaseService& adapter) {
        auto recorder = std::make_unique<Recorder<PurchaseResult>>(adapter.Purchase(UserId, order));
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    // Reads the purchase ids from the device's call log, in call order. It reports what the
    // adapter asked to have consumed, which is why tests also check Owned() to see what the device
    // still holds.
    static std::vector<std::string> Consumed() {
        std::vector<std::string> ids;
        for (const auto& call : SamsungStore::Device().CallsOf("ConsumePurchasedItems")) {
            ids.push_back(std::get<std::string>(call.Arguments.at(0)));
        }
        return ids;
    }

    std::vector<Domain::IAPProductRecord> records;
    // Shared with the adapter built in Make, so the records registered in SetUp are the ones it
    // looks products up in.
    std::shared_ptr<InMemoryRegistry> registry = std::make_shared<InMemoryRegistry>();
    Domain::PurchaseOrder order;
};

TEST_F(SamsungInAppPurchaseServiceTest, ConstructionMakesThePluginInProductionModeAndAsksWhatIsOwned) {
    auto adapter = Make();
    auto object = host.Find(SamsungIAPFactory::GameObjectName);
    ASSERT_TRUE(object);
    // The component on the host object and the plugin's static instance must be one and the same
    // object.
    EXPECT_EQ(object->GetComponent<Native::Samsung::SamsungIAP>(), Native::Samsung::SamsungIAP::Instance());
    EXPECT_EQ(SamsungStore::Device().Mode(), Maybe<OperationMode>(OperationMode::OPERATION_MODE_PRODUCTION));
    auto asked = SamsungStore::Device().CallsOf("GetOwnedList");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Arguments, (std::vector<Native::SdkValue>{std::string("item")}));
    EXPECT_TRUE(Consumed().empty());
}

// Test mode needs a JSON object whose samsungTestMode is the boolean true. The string "yes", an
// array and an absent record all fall back to production, so a malformed setting does not switch
// real payments off.
TEST_F(SamsungInAppPurchaseServiceTest, TheOperationModeIsASettingThatDefaultsToProduction) {
    struct Case {
        std::string record;
        OperationMode mode;
    };
    const Case cases[] = {
        {"", OperationMode::OPERATION_MODE_PRODUCTION},
        {R"({"samsungTestMode":true})", OperationMode::OPERATION_MODE_TEST},
        {R"({"samsungTestMode":false})", OperationMode::OPERATION_MODE_PRODUCTION},
        {R"({"samsungTestMode":"yes"})", OperationMode::OPERATION_MODE_PRODUCTION},
        {R"([true])", OperationMode::OPERATION_MODE_PRODUCTION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Storage::InMemoryResources resources;
        // An empty string in the table stands for having no settings record at all, not for a
        // record with empty content.
        if (!c.record.empty()) resources.AddRecord(SamsungIAPFactory::SettingsPath, c.record);
        EXPECT_EQ(SamsungIAPFactory::OperationModeOf(resources), c.mode);
    }
}

TEST_F(SamsungInAppPurchaseServiceTest, OwnedItemsAreConfirmedAfterTheFirstRegistrationAndConsumedOnlyOnceCredited) {
    // The coins carry a pass-through value from an earlier payment, so the test can check that
    // this same value, and not a new one, reaches the backend.
    const auto coins = SamsungStore::Device().AddOwned("samsung.coins", "earlier-pass");
    const auto gems = SamsungStore::Device().AddOwned("samsung.gems");
    // The reply is chosen by the purchase id in the body because the order of the two
    // confirmations is not fixed. The gems get a 500 and the coins a 200, which gives one failed
    // and one credited item in the same run.
    backend.Handle("POST", PurchasePath, [gems](const Korvane::Backend::RecordedRequest& request) {
        return request.Body.find(gems.mPurchaseId) == std::string::npos ? Reply{200, PurchaseReply()}
                                                                        : Reply{500, "down"};
    });
    auto adapter = Make();
    EXPECT_TRUE(Consumed().empty());  // nothing is consumed blind
    EXPECT_EQ(backend.RequestCount(), 0u);

    // The owned items were fetched during Make, but their confirmation waits for this
    // registration. It completes even though one of the two confirmations is answered with a 500.
    ASSERT_TRUE(Register(*adapter)->Completed());
    Settle([&] { return backend.RequestCount() == 2; });
    // A copy of the request list is kept because coinsRequest below refers to an element inside
    // it.
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 2u);
    // Both confirmations run at once; find the one of the coins.
    const auto& coinsRequest =
        received[0].Body.find(coins.mPurchaseId) != std::string::npos ? received[0] : received[1];
    auto body = Json::JsonObject::FromJson(coinsRequest.Body);
    // The body combines two sources: product id, price and currency match the registered record,
    // while the pass-through value and the purchase id match the owned item.
    EXPECT_EQ(body.GetString("productId"), Maybe<std::string>("coinpack"));
    EXPECT_EQ(body.GetString("storeProductId"), Maybe<std::string>("samsung.coins"));
    EXPECT_FLOAT_EQ(body.GetFloat("price"), 1.99f);
    EXPECT_EQ(body.GetString("isoCurrencyCode"), Maybe<std::string>("USD"));
    EXPECT_EQ(body.GetString("passThroughParam"), Maybe<std::string>("earlier-pass"));
    EXPECT_EQ(body.GetString("purchaseId"), Maybe<std::string>(coins.mPurchaseId));
    // The receipt is a JSON document carried as a string inside the JSON body, so it has to be
    // parsed a second time.
    auto receipt = Json::JsonObject::FromJson(*body.GetString("receipt"));
    EXPECT_EQ(receipt.GetString("mPurchaseId"), Maybe<std::string>(coins.mPurchaseId));
    EXPECT_EQ(receipt.GetString("mItemPriceString"), Maybe<std::string>("US$1.99"));

    // The credited item is consumed; the one the backend failed on stays owned for the next start.
    EXPECT_EQ(Consumed(), (std::vector<std::string>{coins.mPurchaseId}));
    auto owned = SamsungStore::Device().Owned();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].mPurchaseId, gems.mPurchaseId);
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    // Later registrations confirm nothing again.
    Register(*adapter);
    Settle();
    EXPECT_EQ(backend.RequestCount(), 2u);
}

TEST_F(SamsungInAppPurchaseServiceTest, AnOwnedItemConfirmedBeforeIsConsumed) {
    const auto coins = SamsungStore::Device().AddOwned("samsung.coins");
    // A 604 means the backend has already processed this purchase, as the outcome table further
    // down shows. The buyer has been credited, so the item is consumed just as after a 200;
    // otherwise it would stay owned and be confirmed again on later starts.
    backend.Answer("POST", PurchasePath, Reply{604, ""});
    auto adapter = Make();
    Register(*adapter);
    Settle([] { return SamsungStore::Device().Owned().empty(); });
    EXPECT_EQ(Consumed(), (std::vector<std::string>{coins.mPurchaseId}));
}

TEST_F(SamsungInAppPurchaseServiceTest, AFailedOwnedListIsOnlyWrittenToTheConsole) {
    // The capture must exist before Make, since the failed answer is written out while Make
    // settles.
    Korvane::Testing::ConsoleCapture console;
    SamsungStore::Device().FailNext("GetOwnedList", {-1001, "No account", ""});
    auto adapter = Make();
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"ErrorCode: '-1001', ErrorMessage: 'No account'"}));
    // The failure to list owned items must not block registration, or one bad answer at start
    // would stop all buying.
    EXPECT_TRUE(Register(*adapter)->Completed());
}

TEST_F(SamsungInAppPurchaseServiceTest, APaidItemIsConsumedOnlyAfterTheBackendConfirmedIt) {
    auto adapter = Make();
    Register(*adapter);
    // The reply is held back so that the test can look at the adapter after the request has
    // arrived but before the answer is known.
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply("1.99", "1.99", "1"), {}, "application/json", 0.3});
    Recorder<PurchaseResult> purchase(adapter->Purchase(UserId, order));
    ASSERT_TRUE(Until([&] { return backend.RequestCount() == 1; }));
    EXPECT_TRUE(Consumed().empty());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::InTransaction);
    // A second purchase during the first fails without any wait in between, so the refusal comes
    // straight from the adapter's state. The first purchase goes on undisturbed.
    Recorder<PurchaseResult> meanwhile(adapter->Purchase(UserId, order));
    EXPECT_TRUE(meanwhile.FailedWith<Errors::TransactionInProgressException>());

    Settle([&] { return purchase.Ended(); });
    ASSERT_EQ(purchase.Values().size(), 1u) << purchase.ErrorMessage();
    EXPECT_EQ(purchase.Values()[0], (PurchaseResult{1.99, 1.99, 1}));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    auto payment = SamsungStore::Device().CallsOf("StartPayment");
    ASSERT_EQ(payment.size(), 1u);
    const auto passThrough = std::get<std::string>(payment[0].Arguments.at(1));
    // The pattern is a lower-case version 4 UUID: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(passThrough,
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    auto body = Json::JsonObject::FromJson(backend.Requests()[0].Body);
    // The value given to the store at payment has to be the one sent to the backend, so that both
    // sides can be matched to a single purchase.
    EXPECT_EQ(body.GetString("passThroughParam"), Maybe<std::string>(passThrough));
    ASSERT_EQ(Consumed().size(), 1u);
    EXPECT_EQ(body.GetString("purchaseId"), Maybe<std::string>(Consumed()[0]));
    EXPECT_TRUE(SamsungStore::Device().Owned().empty());
}

// The rule behind the table is that an item is consumed when the backend has credited it, now or
// earlier. So 604 consumes although the caller gets an error, while 603 and 400 leave the item
// owned.
TEST_F(SamsungInAppPurchaseServiceTest, ABackendOutcomeDecidesWhetherThePaidItemIsConsumed) {
    struct Case {
        int status;
        bool consumed;
        // The lambdas in the table take their recorder as auto, which makes its type dependent;
        // that is why they write "template" before FailedWith.
        std::function<bool(const Recorder<PurchaseResult>&)> expected;
    };
    const Case cases[] = {
        {604, true, [](const auto& r) { return r.template FailedWith<Errors::PurchaseAlreadyProcessedException>(); }},
        {603, false, [](const auto& r) { return r.template FailedWith<Errors::InvalidPurchaseReceiptException>(); }},
        {400, false, [](const auto& r) { return r.template FailedWith<Errors::InsufficientFoundsException>(); }},
    };
    auto adapter = Make();
    Register(*adapter);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Without the reset the cases would leak into each other: 604 leaves one consumption in
        // the log where 603 expects none, and 603 leaves one owned item that would make two for
        // 400. The main thread and the coins listing are set again afterwards, while the adapter
        // keeps the details from its registration.
        SamsungStore::Device().Reset();
        SamsungStore::Device().SetMainThread(host.MainThread());
        SamsungStore::Device().List({"samsung.coins", "Coins", "1.99", "US$1.99", "USD", ""});
        backend.Answer("POST", PurchasePath, Reply{c.status, ""});
        auto recorder = Buy(*adapter);
        EXPECT_TRUE(c.expected(*recorder)) << ErrorTypeName(recorder->Error());
        EXPECT_EQ(Consumed().size(), c.consumed ? 1u : 0u);
        EXPECT_EQ(SamsungStore::Device().Owned().size(), c.consumed ? 0u : 1u);
        EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
    }
}

TEST_F(SamsungInAppPurchaseServiceTest, APaymentTheBuyerCancelsOrThePluginRefusesFailsWithoutABackendCall) {
    auto adapter = Make();
    Register(*adapter);
    // Code 1 is reported as a cancellation, so the caller can tell a buyer's choice from a fault.
    // Another code, here -1008, arrives as SamsungIAPException with the code and message in its
    // text.
    SamsungStore::Device().FailNext("StartPayment", {1, "Payment is cancelled", ""});
    auto cancelled = Buy(*adapter);
    EXPECT_TRUE(cancelled->FailedWith<Errors::PurchaseCanceledException>());
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);

    SamsungStore::Device().FailNext("StartPayment", {-1008, "Network error", ""});
    auto refused = Buy(*adapter);
    EXPECT_TRUE(refused->FailedWith<SamsungIAPException>());
    EXPECT_EQ(refused->ErrorMessage(), "ErrorCode: '-1008', ErrorMessage: 'Network error'");
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
    // Covers both attempts: with no payment made there is nothing to confirm.
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(SamsungInAppPurchaseServiceTest, NothingIsBoughtBeforeTheProductDetailsArrive) {
    auto adapter = Make();
    // The adapter counts as busy until product details have arrived, so this fails with
    // TransactionInProgressException although no purchase is running.
    Recorder<PurchaseResult> early(adapter->Purchase(UserId, order));
    EXPECT_TRUE(early.FailedWith<Errors::TransactionInProgressException>());

    Recorder<Rx::Unit> signal(adapter->OnPurchaseInitialized());
    SamsungStore::Device().FailNext("GetProductsDetails", {-1002, "Service unavailable", ""});
    auto refused = Register(*adapter);
    EXPECT_TRUE(refused->FailedWith<SamsungIAPException>());
    EXPECT_EQ(refused->ErrorMessage(), "ErrorCode: '-1002', ErrorMessage: 'Service unavailable'");
    // A refused registration neither emits on the signal nor ends it. The same subscription
    // therefore still receives its one value when the retry below succeeds.
    EXPECT_FALSE(signal.Ended());
    EXPECT_TRUE(signal.Values().empty());
    Recorder<PurchaseResult> stillEarly(adapter->Purchase(UserId, order));
    EXPECT_TRUE(stillEarly.FailedWith<Errors::TransactionInProgressException>());

    EXPECT_TRUE(Register(*adapter)->Completed());
    EXPECT_EQ(signal.Values().size(), 1u);
    auto details = SamsungStore::Device().CallsOf("GetProductsDetails");
    // The ids are sent as one comma-separated string in registration order. back() picks the
    // latest request, that of the retry.
    EXPECT_EQ(details.back().Arguments, (std::vector<Native::SdkValue>{std::string("samsung.coins,samsung.gems")}));
    EXPECT_EQ(adapter->GetPurchaseState(), PurchaseState::Idle);
}

TEST_F(SamsungInAppPurchaseServiceTest, PricesComeFromTheProductDetails) {
    auto adapter = Make();
    Recorder<Domain::LocalizedPrice> early(adapter->Localize("samsung.gems"));
    EXPECT_TRUE(early.Failed());
    Register(*adapter);
    Recorder<Domain::LocalizedPrice> gems(adapter->Localize("samsung.gems"));
    // The registered record for the gems says US$1.99, so getting ₩4500 in KRW proves that the
    // price came from the device's details.
    EXPECT_EQ(gems.Values(), (std::vector<Domain::LocalizedPrice>{{"KRW", "₩4500"}}));
    Recorder<Domain::LocalizedPrice> unknown(adapter->Localize("samsung.none"));
    EXPECT_TRUE(unknown.FailedWith<Errors::IAPProductIdNotRegisteredException>());
}

TEST_F(SamsungInAppPurchaseServiceTest, AnEmptyRegistrationSignalsAtOnceAndAsksTheStoreNothing) {
    auto adapter = Make();
    Recorder<Rx::Unit> signal(adapter->OnPurchaseInitialized());
    Recorder<Rx::Unit> registration(adapter->RegisterProducts(UserId, {}));
    // No Settle stands before these checks: with an empty list, both the signal and the completion
    // must come during the call itself.
    EXPECT_EQ(signal.Values().size(), 1u);
    EXPECT_TRUE(registration.Completed());
    EXPECT_TRUE(SamsungStore::Device().CallsOf("GetProductsDetails").empty());
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Infrastructure
