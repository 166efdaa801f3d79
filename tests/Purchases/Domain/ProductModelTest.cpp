/*
 * Pins down the value rules of the purchase model: how products find their payment methods, which
 * fields count for equality and hashing, how a purchase result gets its prices, and what the
 * errors say. Lists are held through shared pointers and compared by identity, so the tests pass
 * the same pointer where they want equality and build an equal copy where they want a difference.
 * The objects are built directly, with no store or registry involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/ExchangeProduct.h"
#include "Purchases/Domain/IAPProduct.h"
#include "Purchases/Domain/InAppPurchaseResult.h"
#include "Purchases/Domain/LocalizedPrice.h"
#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"
#include "Purchases/Domain/Product.h"
#include "Purchases/Infrastructure/SamsungIAPException.h"

namespace Korvane::Platform::Purchases::Domain {
namespace {

using PaymentMethods::ExchangePaymentMethod;
using PaymentMethods::IAPPaymentMethod;
using PaymentMethods::PaymentMethodPtr;

// One set of lists per test. Products built from the same instance share the pointers and so can
// be equal; two instances would hold equal contents but count as different.
struct Lists {
    TextList tags = ShareList<std::string>({"offer"});
    ItemList items = ShareList<Item>({{"coins", 100}});
    ItemList cost = ShareList<Item>({{"gems", 5}});
};

PaymentMethodPtr Store(const std::string& id, const std::string& storeId) {
    return std::make_shared<const IAPPaymentMethod>("IN_APP_ANDROID", id, storeId, 0.99f);
}
// The cost may be null when a test needs no more than the method's type, as the error messages
// below do.
PaymentMethodPtr Trade(const std::string& id, ItemList cost) {
    return std::make_shared<const ExchangePaymentMethod>("TRADE", id, std::move(cost));
}

// Lookup by id is case-sensitive and throws when nothing fits, instead of returning null. With two
// methods of the same id, the first in list order is returned.
TEST(ProductTest, FindsItsPaymentMethodsByIdAndByKind) {
    Lists lists;
    Product product(
        "p", "t", "d", lists.tags, lists.items,
        ShareList<PaymentMethodPtr>({Store("a", "s1"), Trade("b", lists.cost), Store("a", "s2"), Store("c", "s1")}), 0);
    EXPECT_EQ(product.GetPaymentMethod("a"), (*product.PaymentMethods())[0]);  // the first of that id
    EXPECT_EQ(product.GetPaymentMethod("b")->GetType(), "TRADE");
    // The trade contributes no store id. The other three keep their order and the repeated "s1" is
    // not dropped.
    EXPECT_EQ(product.GetStoreProductIds(), (std::vector<std::string>{"s1", "s2", "s1"}));
    ASSERT_EQ(product.GetExchangePaymentMethods().size(), 1u);
    EXPECT_EQ(product.GetExchangePaymentMethods()[0]->GetExchangeItems(), lists.cost);
    try {
        product.GetPaymentMethod("A");
        ADD_FAILURE() << "no error";
    } catch (const Errors::PaymentMethodNotSupportedException& e) {
        EXPECT_STREQ(e.what(), "PaymentMethod: A not found.");
    }
}

// Tags and weight can change without making it another product. For items and payment methods the
// list pointer decides: even a new list holding the very same method pointer makes the products
// differ.
TEST(ProductTest, EqualityLeavesOutTagsAndWeightAndComparesListsByIdentity) {
    Lists lists;
    auto methods = ShareList<PaymentMethodPtr>({Store("a", "s")});
    Product base("p", "t", "d", lists.tags, lists.items, methods, 1);
    struct Case {
        std::string name;
        Product other;
        bool equal;
    };
    const Case cases[] = {
        {"other tags and weight", Product("p", "t", "d", ShareList<std::string>({}), lists.items, methods, 9), true},
        {"an equal copy of the items",
         Product("p", "t", "d", lists.tags, ShareList<Item>({{"coins", 100}}), methods, 1), false},
        {"an equal copy of the methods",
         Product("p", "t", "d", lists.tags, lists.items, ShareList<PaymentMethodPtr>({(*methods)[0]}), 1), false},
        {"another title", Product("p", "T", "d", lists.tags, lists.items, methods, 1), false},
        {"another id", Product("q", "t", "d", lists.tags, lists.items, methods, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base == c.other, c.equal);
        // Equal products must have equal hashes, or hashed containers would miss them. Unequal
        // ones may collide, so nothing is asked of their hashes.
        if (c.equal) {
            EXPECT_EQ(std::hash<Product>{}(base), std::hash<Product>{}(c.other));
        }
    }
}

// Store products and trades have different equality rules. A store product is compared by its
// localized price text among other fields, while for a trade the barcode, the weight and the
// identity of the cost list all count.
TEST(PurchasableTest, ViewsCompareTheFieldsOfTheirOwnKindOnly) {
    Lists lists;
    IAPProduct store("code-1", "p", "t", "d", lists.tags, lists.items, 1, "s", 0.99f, "$0.99");
    // A store product leaves out the barcode, the weight and the catalogue price.
    IAPProduct sameForTheBuyer("code-2", "p", "t", "d", lists.tags, lists.items, 7, "s", 5.0f, "$0.99");
    IAPProduct otherPriceText("code-1", "p", "t", "d", lists.tags, lists.items, 1, "s", 0.99f, "0,99 €");
    ExchangeProduct trade("code-1", "p", "t", "d", lists.tags, lists.items, 1, lists.cost);
    ExchangeProduct otherCode("code-2", "p", "t", "d", lists.tags, lists.items, 1, lists.cost);
    ExchangeProduct otherWeight("code-1", "p", "t", "d", lists.tags, lists.items, 2, lists.cost);
    // The same single cost of 5 gems, but in a new list, which is enough to make the trade differ.
    ExchangeProduct otherCost("code-1", "p", "t", "d", lists.tags, lists.items, 1, ShareList<Item>({{"gems", 5}}));

    EXPECT_TRUE(store == sameForTheBuyer);
    EXPECT_EQ(std::hash<IAPProduct>{}(store), std::hash<IAPProduct>{}(sameForTheBuyer));
    EXPECT_FALSE(store == otherPriceText);
    // Compared through the base type, products of different kinds are unequal whichever side comes
    // first.
    EXPECT_FALSE(static_cast<const Purchasable&>(store) == static_cast<const Purchasable&>(trade));
    EXPECT_FALSE(static_cast<const Purchasable&>(trade) == static_cast<const Purchasable&>(store));
    // A copy shares the list pointers of its source, so it stays equal.
    EXPECT_TRUE(trade == ExchangeProduct(trade));
    EXPECT_EQ(std::hash<ExchangeProduct>{}(trade), std::hash<ExchangeProduct>{}(ExchangeProduct(trade)));
    EXPECT_FALSE(trade == otherCode);
    EXPECT_FALSE(trade == otherWeight);
    EXPECT_FALSE(trade == otherCost);
}

// The currency code counts even when the displayed text is the same.
TEST(LocalizedPriceTest, EqualByCurrencyAndText) {
    EXPECT_EQ((LocalizedPrice{"EUR", "0,99 €"}), (LocalizedPrice{"EUR", "0,99 €"}));
    EXPECT_NE((LocalizedPrice{"EUR", "0,99 €"}), (LocalizedPrice{"USD", "0,99 €"}));
    EXPECT_EQ(std::hash<LocalizedPrice>{}({"EUR", "1"}), std::hash<LocalizedPrice>{}({"EUR", "1"}));
}

// With no figures from elsewhere, the order's own price serves as both price and localized price,
// so the currency is USD and the conversion rate 1.
TEST(InAppPurchaseResultTest, AnOrderAloneIsReportedAtItsOwnPriceInDollars) {
    auto items = ShareList<Item>({{"coins", 100}});
    PurchaseOrder order{"store.coins", "coinpack", "m1", 0.99f, items};
    auto result = InAppPurchaseResult::From(order);
    EXPECT_EQ(result.ProductId, "coinpack");
    EXPECT_EQ(result.StoreProductId, "store.coins");
    EXPECT_EQ(result.PaymentMethodId, "m1");
    EXPECT_EQ(result.Items, items);
    EXPECT_FLOAT_EQ(result.Price, 0.99f);
    // An exact comparison with the double 0.99. The float 0.99f merely widened to double is about
    // 0.9900000095 and would fail here.
    EXPECT_EQ(result.LocalizedPrice, 0.99);
    EXPECT_EQ(result.IsoCurrencyCode, "USD");
    EXPECT_EQ(result.ConversionRate, 1.0);
}

// The three figures are price, localized price and conversion rate, in that order. They replace
// the 0.99 carried by the order, while the currency code comes from the record's localized price.
TEST(InAppPurchaseResultTest, AConfirmedPurchaseTakesTheBackendsFiguresAndTheStoresCurrency) {
    Lists lists;
    auto definition = std::make_shared<const ProductDefinition>("coinpack", "t", "d", lists.tags, lists.items, 0);
    auto method = std::make_shared<const IAPPaymentMethod>("IN_APP_ANDROID", "m1", "store.coins", 0.99f);
    IAPProductRecord record(definition, method, {"EUR", "0,99 €"});
    auto order = PurchaseOrder::From(record);
    EXPECT_EQ(order.StoreProductId, "store.coins");
    EXPECT_EQ(order.Items, lists.items);
    auto result = InAppPurchaseResult::From(order, {1.25, 0.89, 1.4}, record);
    EXPECT_FLOAT_EQ(result.Price, 1.25f);
    EXPECT_EQ(result.LocalizedPrice, 0.89);
    EXPECT_EQ(result.ConversionRate, 1.4);
    EXPECT_EQ(result.IsoCurrencyCode, "EUR");
}

TEST(PurchaseErrorsTest, MessagesAndClassNames) {
    struct Case {
        std::string typeName;
        std::string message;
        // A reference keeps the concrete type behind the base class, which TypeName depends on; a
        // copy into the base would lose it. The errors are therefore locals that outlive the
        // table.
        const Korvane::Error& error;
    };
    const Errors::ProductNotFoundException unnamed;
    const Errors::ProductNotFoundException named("coinpack");
    // Built from a method, the message names its type TRADE and not its id "t". Built from a
    // string, as in the lookup test above, it names that string.
    const Errors::PaymentMethodNotSupportedException byMethod(*Trade("t", nullptr));
    const Errors::IAPProductIdNotRegisteredException unregistered("store.x");
    const Errors::InvalidPayloadException payload;
    const Errors::TransactionInProgressException inProgress;
    const Errors::InsufficientFoundsException funds;
    const Infrastructure::SamsungIAPException samsung(-1003, "Already purchased");
    const Case cases[] = {
        {"ProductNotFoundException", "", unnamed},
        {"ProductNotFoundException", "Product: coinpack was not found.", named},
        {"PaymentMethodNotSupportedException", "PaymentMethod: TRADE not found.", byMethod},
        {"IAPProductIdNotRegisteredException", "Store product id store.x is not registered ", unregistered},
        {"InvalidPayloadException", "Payload is not supported", payload},
        {"TransactionInProgressException", "", inProgress},
        {"InsufficientFoundsException", "", funds},
        {"SamsungIAPException", "ErrorCode: '-1003', ErrorMessage: 'Already purchased'", samsung},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeName);
        EXPECT_EQ(c.error.TypeName(), c.typeName);
        EXPECT_EQ(c.error.Message(), c.message);
    }
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Domain
