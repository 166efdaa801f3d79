/*
 * Exercises the registry that keeps purchasable products in memory. Records go in through one
 * registration per kind, and queries hand them out as views, each with a barcode by which the
 * record can be fetched again. Registering a kind replaces that kind's earlier content and its
 * barcodes, and leaves the other kind alone. Registrations and most queries are cold streams, so
 * nothing happens until a test subscribes, which the helpers Only and FailsWithNotFound do.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Infrastructure/InMemoryRegistry.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases::Infrastructure {
namespace {

using Domain::ExchangeProductRecord;
using Domain::IAPProductRecord;
using Domain::Item;
using Domain::ShareList;
using Korvane::Testing::Recorder;

// Subscribes, expects exactly one value followed by completion, and returns it. Around a
// registration it is the subscription that carries out the work, so leaving it out would register
// nothing. If no value came, the error text is reported first and at(0) then throws.
template <class T>
T Only(const Rx::Observable<T>& stream) {
    Recorder<T> recorder(stream);
    EXPECT_EQ(recorder.Values().size(), 1u) << recorder.ErrorMessage();
    EXPECT_TRUE(recorder.Completed());
    return recorder.Values().at(0);
}

// True only if the stream failed with this error and gave no value beforehand.
template <class T>
bool FailsWithNotFound(const Rx::Observable<T>& stream) {
    Recorder<T> recorder(stream);
    return recorder.Values().empty() && recorder.template FailedWith<Domain::Errors::ProductNotFoundException>();
}

// Builds records whose fields can be told apart by id. gtest creates the fixture anew for each
// test, so every test starts with an empty registry.
class InMemoryRegistryTest : public ::testing::Test {
protected:
    std::shared_ptr<const ProductDefinition> Definition(const std::string& id) {
        return std::make_shared<const ProductDefinition>(id, id + " title", id + " text", tags, items, 4);
    }
    // The payment method's id is derived from the product's, so "pack" gives "m-pack", which shows
    // later that a lookup returned the right record.
    IAPProductRecord Store(const std::string& id, const std::string& storeId) {
        return IAPProductRecord(Definition(id),
                                std::make_shared<const Domain::PaymentMethods::IAPPaymentMethod>(
                                    "IN_APP_ANDROID", "m-" + id, storeId, 1.99f),
                                {"EUR", "1,99 €"});
    }
    ExchangeProductRecord Trade(const std::string& id, const std::string& methodId) {
        return ExchangeProductRecord(
            Definition(id),
            std::make_shared<const Domain::PaymentMethods::ExchangePaymentMethod>("TRADE", methodId, cost));
    }

    // The helpers put these same shared lists into their records, so a view's lists can be
    // compared with them directly.
    Domain::TextList tags = ShareList<std::string>({"hot"});
    Domain::ItemList items = ShareList<Item>({{"coins", 10}});
    Domain::ItemList cost = ShareList<Item>({{"gems", 1}});
    InMemoryRegistry registry;
};

// Follows one record of each kind through registration, listing and lookup by barcode. The view
// carries what a buyer is shown; the payment method's id and the currency are read from the
// record.
TEST_F(InMemoryRegistryTest, ViewsCarryTheirRecordsFieldsUnderFreshRandomUuids) {
    Only(registry.RegisterIapProducts({Store("pack", "store.pack")}));
    Only(registry.RegisterExchangeProducts({Trade("boost", "t1")}));
    auto iap = Only(registry.GetIapProducts());
    ASSERT_EQ(iap.size(), 1u);
    EXPECT_EQ(iap[0].Id(), "pack");
    EXPECT_EQ(iap[0].Title(), "pack title");
    EXPECT_EQ(iap[0].Description(), "pack text");
    EXPECT_EQ(iap[0].Tags(), tags);
    EXPECT_EQ(iap[0].Items(), items);
    EXPECT_EQ(iap[0].Weight(), 4);
    EXPECT_EQ(iap[0].StoreProductId(), "store.pack");
    EXPECT_FLOAT_EQ(iap[0].Price(), 1.99f);
    EXPECT_EQ(iap[0].PriceLocalized(), "1,99 €");
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // The barcode is a random version 4 UUID and not derived from the product or store id.
    EXPECT_TRUE(std::regex_match(iap[0].BarCode(), uuid)) << iap[0].BarCode();

    auto exchange = Only(registry.GetExchangeProducts());
    ASSERT_EQ(exchange.size(), 1u);
    EXPECT_EQ(exchange[0].ExchangeItems(), cost);
    EXPECT_TRUE(std::regex_match(exchange[0].BarCode(), uuid));

    auto record = Only(registry.GetIapProductRecord(iap[0].BarCode()));
    EXPECT_EQ(record.GetPaymentMethodId(), "m-pack");
    EXPECT_EQ(record.GetIsoCurrency(), "EUR");
    EXPECT_EQ(Only(registry.GetExchangeProductRecord(exchange[0].BarCode())).GetPaymentMethodId(), "t1");
}

// The same records registered twice give 2 + 2 = 4 different codes. A code from the first round is
// then refused, even though its product is still registered, so callers must list again after a
// registration.
TEST_F(InMemoryRegistryTest, EveryRegistrationHandsOutNewBarcodesAndForgetsTheOldOnes) {
    const std::vector<IAPProductRecord> records{Store("a", "s.a"), Store("b", "s.b")};
    Only(registry.RegisterIapProducts(records));
    auto first = Only(registry.GetIapProducts());
    Only(registry.RegisterIapProducts(records));
    auto second = Only(registry.GetIapProducts());
    ASSERT_EQ(second.size(), 2u);
    std::set<std::string> codes;
    for (const auto& view : first) codes.insert(view.BarCode());
    for (const auto& view : second) codes.insert(view.BarCode());
    EXPECT_EQ(codes.size(), 4u);
    EXPECT_TRUE(FailsWithNotFound(registry.GetIapProductRecord(first[0].BarCode())));
    EXPECT_EQ(Only(registry.GetIapProductRecord(second[1].BarCode())).GetProductId(), "b");
}

// Trades are listed ahead of store products whatever the order of registration; here they are
// registered second and still come first.
TEST_F(InMemoryRegistryTest, ExchangeProductsComeFirstAndEachKindReplacesOnlyItself) {
    Only(registry.RegisterIapProducts({Store("a", "s.a"), Store("b", "s.b")}));
    // One product with two exchange methods is listed twice: the same id, two barcodes.
    Only(registry.RegisterExchangeProducts({Trade("x", "t1"), Trade("x", "t2")}));
    auto all = Only(registry.GetPurchasables());
    std::vector<std::string> ids;
    for (const auto& view : all) ids.push_back(view->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"x", "x", "a", "b"}));
    EXPECT_NE(all[0]->BarCode(), all[1]->BarCode());

    // An empty registration is valid and clears the trades, while the store products stay.
    Only(registry.RegisterExchangeProducts({}));
    ids.clear();
    for (const auto& view : Only(registry.GetPurchasables())) ids.push_back(view->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
}

// Each lookup searches its own kind, so a valid barcode of the other kind fails just like an
// unknown one.
TEST_F(InMemoryRegistryTest, LookupsRefuseEmptyUnknownAndOtherKindsBarcodes) {
    Only(registry.RegisterIapProducts({Store("a", "s.a")}));
    Only(registry.RegisterExchangeProducts({Trade("x", "t1")}));
    const auto storeCode = Only(registry.GetIapProducts())[0].BarCode();
    const auto tradeCode = Only(registry.GetExchangeProducts())[0].BarCode();
    EXPECT_TRUE(FailsWithNotFound(registry.GetIapProductRecord("")));
    EXPECT_TRUE(FailsWithNotFound(registry.GetExchangeProductRecord("")));
    EXPECT_TRUE(FailsWithNotFound(registry.GetIapProductRecord("no-such-code")));
    EXPECT_TRUE(FailsWithNotFound(registry.GetExchangeProductRecord(storeCode)));
    EXPECT_TRUE(FailsWithNotFound(registry.GetIapProductRecord(tradeCode)));
    // The code without its first character is refused, so a partial match is not enough.
    EXPECT_TRUE(FailsWithNotFound(registry.GetIapProductRecord(storeCode.substr(1))));
}

// Two records share a store id, and the earlier one in the list wins. This lookup answers directly
// with a Maybe, so an unknown, empty or differently cased id is absent and not an error.
TEST_F(InMemoryRegistryTest, TheFirstRecordOfAStoreIdIsTheOneFoundByIt) {
    Only(registry.RegisterIapProducts({Store("first", "shared"), Store("second", "shared"), Store("other", "s.o")}));
    EXPECT_EQ(registry.GetProductByStoreId("shared").Select([](const IAPProductRecord& r) { return r.GetProductId(); }),
              Maybe<std::string>("first"));
    EXPECT_TRUE(registry.GetProductByStoreId("SHARED").IsAbsent());
    EXPECT_TRUE(registry.GetProductByStoreId("").IsAbsent());
}

// The listing stream is created before the registration and subscribed to twice. It reads the
// registry at each subscription, so it gives nothing the first time and one product the second.
TEST_F(InMemoryRegistryTest, StreamsAreColdAndSeeTheContentWhenSubscribed) {
    auto listing = registry.GetIapProducts();
    auto registration = registry.RegisterIapProducts({Store("a", "s.a")});
    EXPECT_TRUE(Only(listing).empty());  // nothing registered until the registration is subscribed
    Only(registration);
    EXPECT_EQ(Only(listing).size(), 1u);
}

// Queries may build new view objects, so callers should compare views by value. Equality of store
// products leaves out the barcode, so this check covers the other fields.
TEST_F(InMemoryRegistryTest, TwoQueriesOfOneRecordGiveEqualViews) {
    Only(registry.RegisterIapProducts({Store("a", "s.a")}));
    auto once = Only(registry.GetIapProducts());
    auto again = Only(registry.GetIapProducts());
    EXPECT_TRUE(once[0] == again[0]);
    EXPECT_EQ(std::hash<Domain::IAPProduct>{}(once[0]), std::hash<Domain::IAPProduct>{}(again[0]));
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Infrastructure
