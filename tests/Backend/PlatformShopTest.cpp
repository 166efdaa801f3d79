/*
 * Drives the platform shop through its HTTP paths: listing the catalogue, confirming store
 * purchases by their proof, and trading items for items. Each refusal has its own status, and most
 * tests then look at the inventory and the list of confirmations to see that a refused call
 * changed nothing. The fixture holds the signing key whose public half the shop is given, so a
 * test can make proofs that hold as well as ones that fail in a single respect.
 */
#include "backend/World/PlatformShop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Backend/WorldCalls.h"
#include "Support/ReceiptSigner.h"

namespace Korvane::Backend {
namespace {

using Item = PlatformShop::Item;

const std::string Shop = "/platform/games/KTQ";

// A shop of three products: coins sold in the store and for gems, a chest offered in some countries on android
// only, and a pass paid in a way the client does not know. Ana is signed in; the store signs with its own key.
class PlatformShopTest : public WorldCalls {
protected:
    void SetUp() override {
        WorldCalls::SetUp();
        ana = accounts().AddUser({.Email = "ana@example.com"});
        bo = accounts().AddUser({.Email = "bo@example.com"});
        anas = accounts().SignIn(ana);
        // Sold in both ways: "m1" through the store and "t1" for 5 gems and 1 key together. Method
        // ids are what a trade names, so tests use them to pick a wrong one.
        shop().AddProduct(
            {.Id = "coinpack",
             .Name = "Coins",
             .Description = "100 coins",
             .Tags = {"offer"},
             .Items = {{"coins", 100}},
             .Weight = 3,
             .PaymentMethods = {
                 {.Type = PlatformShop::StoreType, .Id = "m1", .StoreProductId = "store.coins", .Price = 0.99},
                 {.Type = PlatformShop::TradeType, .Id = "t1", .Items = {{"gems", 5}, {"keys", 1}}}}});
        // The one product with restrictions and without a store method. It has no weight either,
        // which the catalogue test relies on.
        shop().AddProduct({.Id = "chest",
                           .Name = "Chest",
                           .Description = "A chest",
                           .Tags = {},
                           .Items = {{"chest", 1}},
                           .PaymentMethods = {{.Type = PlatformShop::TradeType, .Id = "t2", .Items = {{"coins", 50}}}},
                           .Restrictions = {{"country", {"AR", "BR"}}, {"platform", {"android"}}}});
        shop().AddProduct({.Id = "pass",
                           .Name = "Pass",
                           .Description = "A season pass",
                           .Tags = {"season"},
                           .Items = {{"pass", 1}},
                           .PaymentMethods = {{.Type = "IN_APP_IOS", .Id = "m3"}}});
        // Must be the public half of `store`, or every proof the tests sign with it would be
        // refused with 603.
        shop().SetReceiptKey(store.PublicKeyPem());
    }

    PlatformShop& shop() { return world.Get<PlatformShop>(); }
    std::string UserPath(std::int64_t user, const std::string& rest) const {
        return Shop + "/users/" + std::to_string(user) + rest;
    }
    // A user of 0 stands for Ana, since a default argument cannot name a member. The token is
    // Ana's in either case, so passing Bo gives a call on someone else's path.
    Answer Confirm(const Json& body, std::int64_t user = 0) {
        return Send("POST", UserPath(user ? user : ana, "/purchases/android?withLocalizedPrice=true"), body.dump(),
                    As(anas));
    }
    Answer Trade(const std::string& product, const std::string& method) {
        return Send("POST", UserPath(ana, "/trades"), Json{{"productId", product}, {"paymentMethodId", method}}.dump(),
                    As(anas));
    }
    // The mobile store's proof of a purchase of the store product, signed by `signer`.
    static Json SignedProof(const std::string& storeProductId, const Korvane::Testing::ReceiptSigner& signer,
                            const std::string& token = "token-1", const std::string& productId = "coinpack") {
        // The signature covers these exact characters, so the text is built once and the same
        // string is both signed and sent as the receipt. Building it again in another form would
        // break the signature.
        const std::string data =
            Json{{"orderId", "GPA.1"}, {"productId", storeProductId}, {"purchaseToken", token}}.dump();
        // The outer storeProductId is fixed while the argument goes into the signed data alone.
        // Passing "store.gems" thus gives a well-signed proof that disagrees with the request
        // around it.
        return {{"productId", productId}, {"storeProductId", "store.coins"},
                {"receipt", data},        {"signature", signer.Sign(data)},
                {"price", 0.89},          {"isoCurrencyCode", "EUR"}};
    }
    // Keeps the order of the answer, so comparing ids checks the order of the products too.
    static std::vector<std::string> Ids(const Answer& answer) {
        std::vector<std::string> ids;
        for (const auto& product : answer.body) ids.push_back(product["id"]);
        return ids;
    }

    Korvane::Testing::ReceiptSigner store;
    std::int64_t ana = 0;
    std::int64_t bo = 0;
    Accounts::SignedIn anas;
};

TEST_F(PlatformShopTest, TheCatalogueListsEveryProductAsTheClientReadsIt) {
    // Sent without a token: the plain catalogue is open to callers who are not signed in.
    const auto answer = Send("GET", Shop + "/products");
    ASSERT_EQ(answer.status, 200);
    ASSERT_EQ(answer.body.size(), 3u);
    // The whole product is compared, so an added or renamed field fails here. The extra pair of
    // braces around an item makes a list holding one object; without it the value would be the
    // object itself.
    EXPECT_EQ(answer.body[0],
              (Json{{"id", "coinpack"},
                    {"name", "Coins"},
                    {"description", "100 coins"},
                    {"tags", {"offer"}},
                    {"items", {{{"id", "coins"}, {"quantity", 100}}}},
                    {"weight", 3},
                    {"paymentMethods",
                     {{{"type", "IN_APP_ANDROID"}, {"id", "m1"}, {"storeProductId", "store.coins"}, {"price", 0.99}},
                      {{"type", "TRADE"},
                       {"id", "t1"},
                       {"items", {{{"id", "gems"}, {"quantity", 5}}, {{"id", "keys"}, {"quantity", 1}}}}}}}}));
    EXPECT_FALSE(answer.body[1].contains("weight")) << "no weight is left out";
    EXPECT_EQ(answer.body[1]["tags"], Json::array());
    // A method with no price, store product or items leaves those fields out instead of sending
    // null or zero.
    EXPECT_EQ(answer.body[2]["paymentMethods"], (Json{{{"type", "IN_APP_IOS"}, {"id", "m3"}}}));
}

// Decoded, a query reads like country:AR,BR-platform:android: a dash between restrictions, a colon
// after the name, commas between values. A product is hidden when it restricts a name the query
// gives and none of the query's values is among its own.
TEST_F(PlatformShopTest, TheRestrictedCatalogueDecodesTheRestrictionsAndFiltersByThem) {
    struct Case {
        const char* query;  // as the web client sends it, percent-encoded
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"country%3AAR%2CBR-platform%3Aandroid", {"coinpack", "chest", "pass"}},
        {"country%3ABR", {"coinpack", "chest", "pass"}},
        {"country%3AES%2CBR-platform%3Aandroid", {"coinpack", "chest", "pass"}},
        {"country%3AES-platform%3Aandroid", {"coinpack", "pass"}},
        {"country%3AAR-platform%3Aios", {"coinpack", "pass"}},
        {"language%3Aes", {"coinpack", "chest", "pass"}},
        {"", {"coinpack", "chest", "pass"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const auto answer = Send("GET", Shop + "/products/v2?restrictions=" + c.query, {}, As(anas));
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(Ids(answer), c.ids);
    }
    // A restriction without a colon and one without a name are malformed and refused, not ignored.
    EXPECT_EQ(Send("GET", Shop + "/products/v2?restrictions=country").status, 400);
    EXPECT_EQ(Send("GET", Shop + "/products/v2?restrictions=%3AAR").status, 400);
}

TEST_F(PlatformShopTest, AConfirmedPurchaseCreditsTheCataloguesItemsOnceAndAnswersItsPrices) {
    const auto answer = Confirm(SignedProof("store.coins", store));
    ASSERT_EQ(answer.status, 200) << answer.body.dump();
    // The price is the catalogue's 0.99, not the 0.89 the client sent; that one comes back as the
    // localized price. The rate is their quotient, 0.89 / 0.99, about 0.899.
    EXPECT_DOUBLE_EQ(answer.body["price"].get<double>(), 0.99);
    EXPECT_DOUBLE_EQ(answer.body["localizedPrice"].get<double>(), 0.89);
    EXPECT_DOUBLE_EQ(answer.body["conversionRate"].get<double>(), 0.89 / 0.99);
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"coins", 100}}));
    ASSERT_EQ(shop().Confirmations().size(), 1u);
    EXPECT_EQ(shop().Confirmations()[0].PurchaseToken, "token-1");
    EXPECT_EQ(shop().Confirmations()[0].OrderId, "GPA.1");
    EXPECT_EQ(shop().Confirmations()[0].User, ana);

    // The very same proof again: it is still well signed, but its token has been used, so it
    // answers 604 and the coins stay at 100.
    EXPECT_EQ(Confirm(SignedProof("store.coins", store)).status, 604) << "a transaction confirmed before";
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"coins", 100}}));
    // The order id is the same as before and only the token differs, so it is the token that tells
    // one transaction from another.
    EXPECT_EQ(Confirm(SignedProof("store.coins", store, "token-2")).status, 200);
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"coins", 200}}));
}

// Each body departs from a good proof in one respect or lacks the proof entirely. The statuses
// separate the causes: 400 for a malformed request, 602 for an unknown product, 601 for a product
// not sold that way, 603 for a proof that does not hold.
TEST_F(PlatformShopTest, APurchaseIsRefusedByTheStatusTheClientMaps) {
    const Korvane::Testing::ReceiptSigner forger;
    auto altered = SignedProof("store.coins", store);
    // Replaces the data but keeps the signature made for the old text, with a token that was never
    // signed.
    altered["receipt"] = Json{{"orderId", "GPA.1"}, {"productId", "store.coins"}, {"purchaseToken", "other"}}.dump();
    auto unsigned_ = SignedProof("store.coins", store);
    unsigned_["signature"] = nullptr;
    auto noPrice = SignedProof("store.coins", store);
    noPrice.erase("price");
    auto otherStoreProduct = SignedProof("store.coins", store);
    // Changes the request and not the signed data. The catalogue sells no coinpack as
    // "store.gems", which gives 601 and not the 603 of a bad proof.
    otherStoreProduct["storeProductId"] = "store.gems";
    struct Case {
        const char* name;
        Json body;
        int status;
    };
    const Case cases[] = {
        {"no product id", Json{{"storeProductId", "store.coins"}, {"price", 0.99}}, 400},
        {"no price", noPrice, 400},
        {"an unknown product", SignedProof("store.coins", store, "token-1", "nothing"), 602},
        {"a store product the product is not sold as", otherStoreProduct, 601},
        {"a product sold only for items", SignedProof("store.coins", store, "token-1", "chest"), 601},
        {"the ids alone", Json{{"productId", "coinpack"}, {"storeProductId", "store.coins"}, {"price", 0.0}}, 603},
        {"no signature", unsigned_, 603},
        {"a signature of another key", SignedProof("store.coins", forger), 603},
        {"purchase data changed after signing", altered, 603},
        {"purchase data of another store product", SignedProof("store.gems", store), 603},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Confirm(c.body).status, c.status);
    }
    EXPECT_EQ(Send("POST", UserPath(ana, "/purchases/android"), "not json", As(anas)).status, 400);
    // Checked after all the cases, so none of them may have credited an item or recorded a
    // purchase.
    EXPECT_TRUE(shop().Inventory(ana).empty());
    EXPECT_TRUE(shop().Confirmations().empty());
}

TEST_F(PlatformShopTest, ShopCallsActOnlyForTheSignedInUsersOwnPath) {
    EXPECT_EQ(Confirm(SignedProof("store.coins", store), bo).status, 403);
    // Gives Bo exactly the chest's price of 50 coins, so the trade could be paid and the refusal
    // can only come from the user check. His untouched 50 coins below confirm it.
    shop().Grant(bo, "coins", 50);
    EXPECT_EQ(Send("POST", UserPath(bo, "/trades"), R"({"productId":"chest","paymentMethodId":"t2"})", As(anas)).status,
              403);
    EXPECT_EQ(Send("POST", UserPath(ana, "/trades"), R"({"productId":"chest","paymentMethodId":"t2"})").status, 401);
    EXPECT_EQ(shop().Inventory(bo), (std::map<std::string, std::int64_t>{{"coins", 50}}));
    EXPECT_TRUE(shop().Confirmations().empty());
    // The same proof that was refused on Bo's path: had that call recorded the token, this one
    // would answer 604.
    EXPECT_EQ(Confirm(SignedProof("store.coins", store)).status, 200) << "the refused calls used up nothing";
}

// A trade names a product and one of its methods, and the price is read from there. Either the
// whole price is taken and the items are given, or nothing changes.
TEST_F(PlatformShopTest, ATradeIsPricedFromTheCatalogueAndTakesNothingWhenRefused) {
    shop().Grant(ana, "gems", 9);
    struct Case {
        const char* name;
        std::string product;
        std::string method;
        int status;
    };
    const Case cases[] = {
        {"too few of one item", "coinpack", "t1", 605},
        {"an unknown product", "nothing", "t1", 602},
        {"a method of another product", "coinpack", "t2", 601},
        {"a store method", "coinpack", "m1", 601},
        {"no method", "coinpack", "", 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Trade(c.product, c.method).status, c.status);
    }
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"gems", 9}}));

    shop().Grant(ana, "keys", 1);
    const auto traded = Trade("coinpack", "t1");
    EXPECT_EQ(traded.status, 200);
    // 9 - 5 = 4 gems and 100 coins gained. The key count fell to 0, and an item with none left is
    // gone from the inventory rather than listed as zero.
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"coins", 100}, {"gems", 4}}));
    // 4 gems are fewer than 5, and the only key is spent.
    EXPECT_EQ(Trade("coinpack", "t1").status, 605);
    EXPECT_EQ(Trade("chest", "t2").status, 200);
    // The coins from the first trade pay for the chest: 100 - 50 = 50.
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"chest", 1}, {"coins", 50}, {"gems", 4}}));
}

// This store's receipt carries no signature. The shop asks the given check about the purchase id
// and also compares the receipt's own purchase and item ids with the request, so both have to
// agree.
TEST_F(PlatformShopTest, ASecondStorePurchaseIsConfirmedWhenTheStoreKnowsIt) {
    std::set<std::string> paid = {"P-1"};
    shop().SetSamsungCheck([&paid](const std::string& purchaseId, const std::string& storeProductId) {
        return storeProductId == "store.coins" && paid.count(purchaseId) > 0;
    });
    // The purchase id and the record's id are separate arguments so that a test can make them
    // differ.
    auto proof = [](const std::string& purchaseId, const std::string& recordId, const std::string& item) {
        return Json{{"productId", "coinpack"},
                    {"storeProductId", "store.coins"},
                    {"price", 0.99},
                    {"isoCurrencyCode", "USD"},
                    {"receipt", Json{{"mItemId", item}, {"mPurchaseId", recordId}}.dump()},
                    {"passThroughParam", "pass-1"},
                    {"purchaseId", purchaseId}};
    };
    EXPECT_EQ(Confirm(proof("P-2", "P-2", "store.coins")).status, 603) << "unknown to the store";
    // P-1 is paid, so the check alone would accept it; the refusal comes from the receipt naming
    // P-9. The next case does the same with the item.
    EXPECT_EQ(Confirm(proof("P-1", "P-9", "store.coins")).status, 603) << "the record of another purchase";
    EXPECT_EQ(Confirm(proof("P-1", "P-1", "store.gems")).status, 603) << "the record of another item";
    EXPECT_TRUE(shop().Inventory(ana).empty());
    EXPECT_EQ(Confirm(proof("P-1", "P-1", "store.coins")).status, 200);
    // The purchase id is used up by the confirmation, as the token is for the signed proofs.
    EXPECT_EQ(Confirm(proof("P-1", "P-1", "store.coins")).status, 604);
    EXPECT_EQ(shop().Inventory(ana), (std::map<std::string, std::int64_t>{{"coins", 100}}));
}

TEST_F(PlatformShopTest, TheReceiptKeyIsAPublicKeyAndOnlyItsSignaturesHold) {
    // A world of its own, so the key the fixture set plays no part in the refusal of a malformed
    // one.
    World fresh;
    auto& bare = fresh.Get<PlatformShop>();
    EXPECT_THROW(bare.SetReceiptKey("no key"), std::invalid_argument);
    // Replaces the fixture's key with that of a new signer. A proof by `store` that would have
    // been confirmed before must now fail, so the earlier key is no longer accepted beside the new
    // one.
    shop().SetReceiptKey(Korvane::Testing::ReceiptSigner().PublicKeyPem());
    EXPECT_EQ(Confirm(SignedProof("store.coins", store)).status, 603) << "a key the store did not sign with";
}

}  // namespace
}  // namespace Korvane::Backend
