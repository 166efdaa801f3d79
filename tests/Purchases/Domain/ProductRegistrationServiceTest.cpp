/*
 * Runs the registration of a product catalogue against a simulated store device and an in-memory
 * registry. Execute makes the store ids known to the store, waits for it to be ready, and then
 * fills the registry with store products and trades. The tests look at both ends: the calls the
 * device received, and the products the registry lists afterwards. Store start-up finishes later
 * than the call, so the main loop has to be run before a first result can be read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/Services/ProductRegistrationService.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases::Domain::Services {
namespace {

using namespace Testing;
using Korvane::Testing::Recorder;
using Native::Purchasing::Store;
using PaymentMethods::PaymentMethodPtr;

PaymentMethodPtr StoreMethod(const std::string& id, const std::string& storeId) {
    return std::make_shared<const PaymentMethods::IAPPaymentMethod>("IN_APP_ANDROID", id, storeId, 1.0f);
}
PaymentMethodPtr Trade(const std::string& id) {
    return std::make_shared<const PaymentMethods::ExchangePaymentMethod>("TRADE", id, ShareList<Item>({{"gems", 3}}));
}
// Title, text, tags and items are filler. The weight of 2 is checked again once the product has
// passed through the registry.
Product Make(const std::string& id, std::vector<PaymentMethodPtr> methods) {
    return Product(id, id + " title", id + " text", ShareList<std::string>({"t"}), ShareList<Item>({{"coins", 1}}),
                   ShareList(std::move(methods)), 2);
}

// The registry is shared by the adapter, the service under test and the assertions, so a test sees
// exactly what registration wrote.
class ProductRegistrationServiceTest : public PurchasesFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, because listing products and building the adapter use
        // what it provides.
        PurchasesFixture::SetUp();
        List("store.a", "$1.00", 1.0);
        List("store.b", "$2.00", 2.0);
        adapter =
            std::make_shared<Infrastructure::PlatformInAppPurchaseService>(ShopService(), registry, host.MainThread());
        // The one adapter object fills two of the service's roles, so both see the same store
        // state.
        registration = std::make_shared<ProductRegistrationService>(adapter, registry, adapter);
    }

    // Subscribes and then runs the loop until the stream completes or fails. The recorder is
    // returned either way, so the caller must check how it ended.
    std::unique_ptr<Recorder<Rx::Unit>> Register(const std::vector<Product>& products) {
        auto recorder = std::make_unique<Recorder<Rx::Unit>>(registration->Execute(UserId, products));
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    // For streams that answer while being subscribed to, as the registry's queries do here.
    // Nothing is awaited, and at(0) throws if no value has arrived.
    template <class T>
    T Only(const Rx::Observable<T>& stream) {
        Recorder<T> recorder(stream);
        return recorder.Values().at(0);
    }

    // The arguments of the latest Initialize call, which are the store ids in the order they were
    // sent. An empty result also stands for no call at all.
    std::vector<Native::SdkValue> RegisteredWithTheStore() const {
        auto calls = Store::Device().CallsOf("Initialize");
        return calls.empty() ? std::vector<Native::SdkValue>{} : calls.back().Arguments;
    }

    std::shared_ptr<Infrastructure::InMemoryRegistry> registry = std::make_shared<Infrastructure::InMemoryRegistry>();
    std::shared_ptr<Infrastructure::PlatformInAppPurchaseService> adapter;
    std::shared_ptr<ProductRegistrationService> registration;
};

// With no store id to register, the device is not called at all. Product y has no payment method
// and so appears in neither list.
TEST_F(ProductRegistrationServiceTest, ACatalogueOfTradesOnlyNeedsNoStore) {
    auto recorder = Register({Make("x", {Trade("t1")}), Make("y", {})});
    EXPECT_TRUE(recorder->Completed()) << recorder->ErrorMessage();
    EXPECT_TRUE(Store::Device().Calls().empty());
    EXPECT_TRUE(Only(registry->GetIapProducts()).empty());
    auto trades = Only(registry->GetExchangeProducts());
    ASSERT_EQ(trades.size(), 1u);
    EXPECT_EQ(trades[0].Id(), "x");
}

// Both ids go to the store in the order of the methods, but the product gets one store record,
// made from the first method. The price "$2.00" shows that the details of store.b were used,
// although store.a was listed earlier.
TEST_F(ProductRegistrationServiceTest, EveryStoreIdIsRegisteredAndTheFirstStoreMethodGivesTheRecord) {
    auto recorder = Register({Make("p", {StoreMethod("m1", "store.b"), StoreMethod("m2", "store.a")})});
    ASSERT_TRUE(recorder->Completed()) << recorder->ErrorMessage();
    EXPECT_EQ(RegisteredWithTheStore(),
              (std::vector<Native::SdkValue>{std::string("store.b"), std::string("store.a")}));
    auto store = Only(registry->GetIapProducts());
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].StoreProductId(), "store.b");
    EXPECT_EQ(store[0].PriceLocalized(), "$2.00");
    EXPECT_EQ(store[0].Weight(), 2);
    auto record = Only(registry->GetIapProductRecord(store[0].BarCode()));
    EXPECT_EQ(record.GetPaymentMethodId(), "m1");
    EXPECT_EQ(record.GetIsoCurrency(), "USD");
}

// The store method gives one record and each trade gives its own, so 1 + 2 = 3 entries with
// separate barcodes. The trades keep the order of the methods.
TEST_F(ProductRegistrationServiceTest, AStoreMethodAndTwoTradesMakeThreeRecords) {
    auto recorder = Register({Make("p", {Trade("t1"), StoreMethod("m1", "store.a"), Trade("t2")})});
    ASSERT_TRUE(recorder->Completed()) << recorder->ErrorMessage();
    auto all = Only(registry->GetPurchasables());
    ASSERT_EQ(all.size(), 3u);
    std::set<std::string> codes;
    for (const auto& view : all) codes.insert(view->BarCode());
    EXPECT_EQ(codes.size(), 3u);
    auto trades = Only(registry->GetExchangeProducts());
    EXPECT_EQ(Only(registry->GetExchangeProductRecord(trades[0].BarCode())).GetPaymentMethodId(), "t1");
    EXPECT_EQ(Only(registry->GetExchangeProductRecord(trades[1].BarCode())).GetPaymentMethodId(), "t2");
}

// Repeated store ids are passed on as they are. Each product still gets its own record and
// barcode, so a store id alone does not identify a product.
TEST_F(ProductRegistrationServiceTest, AStoreIdOfTwoProductsIsRegisteredTwiceAndGivesTwoRecords) {
    auto recorder = Register({Make("p", {StoreMethod("m1", "store.a")}), Make("q", {StoreMethod("m2", "store.a")})});
    ASSERT_TRUE(recorder->Completed()) << recorder->ErrorMessage();
    EXPECT_EQ(RegisteredWithTheStore(),
              (std::vector<Native::SdkValue>{std::string("store.a"), std::string("store.a")}));
    auto store = Only(registry->GetIapProducts());
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].Id(), "p");
    EXPECT_EQ(store[1].Id(), "q");
    EXPECT_NE(store[0].BarCode(), store[1].BarCode());
}

TEST_F(ProductRegistrationServiceTest, ASecondRegistrationOnAReadyStoreOnlyRefillsTheRegistry) {
    const std::vector<Product> catalogue{Make("p", {StoreMethod("m1", "store.a"), Trade("t1")})};
    ASSERT_TRUE(Register(catalogue)->Completed());
    auto before = Only(registry->GetPurchasables());
    // Subscribed directly, without running the loop, so that completion is seen to happen within
    // the call.
    Recorder<Rx::Unit> again(registration->Execute(UserId, catalogue));
    EXPECT_TRUE(again.Completed()) << again.ErrorMessage();  // at once: the store is ready
    // Gives a late second Initialize the chance to show up before the calls are counted.
    Settle();
    EXPECT_EQ(Store::Device().CallsOf("Initialize").size(), 1u);
    auto after = Only(registry->GetPurchasables());
    ASSERT_EQ(after.size(), 2u);
    // Refilling hands out new barcodes even for an unchanged catalogue, so codes held from before
    // are no longer the current ones.
    EXPECT_NE(before[0]->BarCode(), after[0]->BarCode());
    EXPECT_NE(before[1]->BarCode(), after[1]->BarCode());
}

// Registration is all or nothing. The trade t2 needs no store, yet it is not added either, because
// the unlisted id fails the catalogue before the registry is touched. Equal barcodes show that the
// old content was kept and not registered anew.
TEST_F(ProductRegistrationServiceTest, AStoreIdTheStoreDoesNotListFailsAndTheRegistryKeepsWhatItHad) {
    ASSERT_TRUE(Register({Make("p", {StoreMethod("m1", "store.a"), Trade("t1")})})->Completed());
    auto before = Only(registry->GetPurchasables());
    auto recorder = Register({Make("q", {StoreMethod("m2", "store.unlisted"), Trade("t2")})});
    EXPECT_TRUE(recorder->FailedWith<Errors::IAPProductIdNotRegisteredException>()) << recorder->ErrorMessage();
    auto after = Only(registry->GetPurchasables());
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i]->BarCode(), before[i]->BarCode());
}

// The device is told to fail once, but the failure sticks: the second attempt fails within the
// call, without the loop being run, and nothing reaches the registry.
TEST_F(ProductRegistrationServiceTest, AStoreThatRefusesToStartFailsThisRegistrationAndEveryLaterOne) {
    Store::Device().FailNextInitialization(Native::Purchasing::InitializationFailureReason::PurchasingUnavailable);
    const std::vector<Product> catalogue{Make("p", {StoreMethod("m1", "store.a")})};
    auto first = Register(catalogue);
    EXPECT_TRUE(first->FailedWith<Errors::PurchasesInitializationException>());
    Recorder<Rx::Unit> later(registration->Execute(UserId, catalogue));
    EXPECT_TRUE(later.FailedWith<Errors::PurchasesInitializationException>());  // the signal stays failed
    EXPECT_TRUE(Only(registry->GetPurchasables()).empty());
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Domain::Services
