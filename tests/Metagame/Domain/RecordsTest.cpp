/*
 * Pins down the economy's records and small pure functions: how JSON replies are read, how request
 * bodies and log texts are written, and how ids choose a kind. The catalogue tests follow one
 * path, from text through ReadCatalogue to Split, which derives the product lists for a platform.
 * Keys are matched in any letter case, while resource ids must match exactly. The tests share only
 * the constant catalogue text, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Foundation/Web/HttpErrorMapping.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Metagame/Domain/Services/Dto/Reward.h"
#include "Metagame/Domain/Services/InGamePowerUps.h"
#include "Metagame/Domain/Services/ShopErrors.h"
#include "Metagame/Infrastructure/ShopMetrics.h"

namespace Korvane::Tallorin::Metagame::Domain::Services::Dto {
namespace {

namespace Extensions = Generic::Http::ReactiveHttpExtensions;

TEST(ResourceRecordsTest, EachPowerUpHasItsResourceIdAndNoOtherValueHasOne) {
    const std::pair<PowerUp, const char*> cases[] = {{PowerUp::MarkWord, "mark word"},
                                                     {PowerUp::DoubleScore, "double score"},
                                                     {PowerUp::SuggestWords, "suggest words"},
                                                     {PowerUp::TimeFreeze, "time freeze"},
                                                     {PowerUp::GrantWords, "grant words"}};
    for (const auto& [kind, id] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(PowerUpExtensions::GetId(kind), id);
        // The two enums are tied together by number, so a kind moved or inserted in one of them
        // has to move in the other as well.
        EXPECT_EQ(static_cast<int>(ToResourceType(kind)), static_cast<int>(kind));
    }
    try {
        PowerUpExtensions::GetId(static_cast<PowerUp>(5));
        FAIL() << "5 has an id";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos);
    }
}

TEST(ResourceRecordsTest, ABalanceReadsItsKeysInAnyCaseAndAbsentOnesAsZero) {
    const UserResources full{10, 1, 2, 3, 4, 5};
    const std::pair<const char*, UserResources> cases[] = {
        {R"({"Coins":10,"MarkWord":1,"DoubleScore":2,"SuggestWords":3,"GrantWords":4,"TimeFreeze":5})", full},
        {R"({"coins":10,"markWord":1,"doubleScore":2,"suggestWords":3,"grantWords":4,"timeFreeze":5})", full},
        {R"({"COINS":10,"markword":1,"DOUBLESCORE":2,"suggestwords":3,"grantWords":4,"timefreeze":5,"gems":9})", full},
        {R"({"coins":7})", UserResources{7, 0, 0, 0, 0, 0}},
        {"{}", UserResources{}}};
    for (const auto& [body, expected] : cases) {
        SCOPED_TRACE(body);
        EXPECT_EQ(UserResources::FromJson(body), expected);
    }
    // A wrong root, a text cut short, an object where a number belongs and an empty text must all
    // throw; only a missing key may read as zero.
    for (const char* bad : {"[1]", "{\"coins\":", "{\"coins\":{}}", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(UserResources::FromJson(bad), std::exception);
    }
}

TEST(ResourceRecordsTest, TheBalanceHashFoldsTheMembersInOrderWith397) {
    const UserResources balance{1, 2, 3, 4, 5, 6};
    // The fold starts from the first member, then multiplies by 397 and flips in the next one.
    // Here 1 * 397 = 397, and 397 ^ 2 = 399; then 399 * 397 = 158403, and 158403 ^ 3 = 158400. The
    // product is formed unsigned because it outgrows 32 bits, and signed overflow would be
    // undefined.
    std::int32_t expected = 1;
    for (std::int32_t member : {2, 3, 4, 5, 6}) {
        expected = static_cast<std::int32_t>(static_cast<std::uint32_t>(expected) * 397u) ^ member;
    }
    // Going through the unsigned type keeps a negative result from being sign-extended when size_t
    // is wider than 32 bits.
    EXPECT_EQ(Hash(balance), static_cast<std::size_t>(static_cast<std::uint32_t>(expected)));
}

TEST(ResourceRecordsTest, TheReportOfAGameListsItsKindsInTheMapsOrder) {
    // The entries keep the order they are passed in. They are not rearranged into the stock's
    // order, where MarkWord comes first.
    const auto body =
        ConsumedPowerUpsExtensions::ToConsumedPowerUps({{PowerUp::DoubleScore, 2}, {PowerUp::MarkWord, 1}});
    EXPECT_EQ(Extensions::ToJson(body),
              R"({"powerUps":[{"id":"double score","quantity":2},{"id":"mark word","quantity":1}]})");
}

TEST(InMemoryPowerUpsTest, StartsAtZeroInItsOrderAndHandsOutCopies) {
    InMemoryPowerUps stock;
    const PowerUpAmounts zeros{{PowerUp::MarkWord, 0},
                               {PowerUp::GrantWords, 0},
                               {PowerUp::TimeFreeze, 0},
                               {PowerUp::DoubleScore, 0},
                               {PowerUp::SuggestWords, 0}};
    auto copy = stock.PowerUps();
    EXPECT_EQ(copy, zeros);
    // Writes into the MarkWord entry of the copy. The stock must still report 0 for it below,
    // which would fail if PowerUps handed out a reference to its own list.
    copy[0].second = 9;
    stock.Update(PowerUp::TimeFreeze, 2);
    stock.Consume(PowerUp::TimeFreeze);
    EXPECT_EQ(stock.GetAmount(PowerUp::MarkWord), 0);
    EXPECT_EQ(stock.GetAmount(PowerUp::TimeFreeze), 1);
}

// ---- the catalogue ---------------------------------------------------------------------------------------------

constexpr const char* kCatalogue = R"([
  {"Id":"mark_word_3","Name":"Mark word x3","Items":[{"Id":"mark word","Quantity":3}],
   "Trades":[{"Id":"coins","Quantity":270},{"Id":"gems","Quantity":1}]},
  {"id":"coins_android","items":[{"id":"coins","quantity":500}],"trades":[{"id":"coins","quantity":1}],
   "androidIap":{"id":"coinpack_small","storeProductId":"com.coins500","price":0.99}},
  {"ID":"starter","ITEMS":[{"id":"coins","quantity":1000},{"id":"time freeze","quantity":3}],
   "IOSIAP":{"ID":"bundle_starter","STOREPRODUCTID":"com.starter","PRICE":2.99},
   "AndroidIap":{"Id":"bundle_starter","StoreProductId":"com.starter.android","Price":2.99}},
  {"Id":"offer","Items":[],"IOSIap":{"Id":"inappmessage_offer","StoreProductId":"com.offer","Price":3.99},
   "AndroidIap":{"Id":"inappmessage_offer","StoreProductId":"com.offer","Price":3.99}},
  {"Id":"noads","Items":[],"IOSIap":{"Id":"bundle_ads","StoreProductId":"com.noads","Price":5.99},
   "AndroidIap":{"Id":"bundle_ads","StoreProductId":"com.noads","Price":5.99},"Extra":true},
  {"Id":"no_items","IOSIap":{"Id":"coinpack_x","StoreProductId":"com.x","Price":1}}
])";

std::vector<std::string> Ids(const std::vector<IapProduct>& products) {
    std::vector<std::string> ids;
    for (const auto& p : products) ids.push_back(p.Id);
    return ids;
}

TEST(CatalogueTest, TheFourListsFollowThePlatformsStoreEntryAndItsKindMarkers) {
    const auto products = ReadCatalogue(kCatalogue);
    // The product no_items is read and counted here but appears in none of the lists below,
    // although its entry id holds the coinpack marker: it has no Items.
    ASSERT_EQ(products.size(), 6u);
    struct Case {
        StorePlatform platform;
        std::vector<std::string> powerUps, coins, bundles, adsFree;
    };
    // The markers are read from the entry id, not the product id: starter is a bundle through
    // bundle_starter, and noads is in two lists through bundle_ads. coins_android has only an
    // Android entry, so on the other platforms it counts as having no store entry and falls to the
    // power-ups.
    const Case cases[] = {
        // The editor takes the iOS entry: the Android-only coin pack is a power-up product there.
        {StorePlatform::Editor, {"mark_word_3", "coins_android"}, {}, {"starter", "offer", "noads"}, {"noads"}},
        {StorePlatform::IOS, {"mark_word_3", "coins_android"}, {}, {"starter", "offer", "noads"}, {"noads"}},
        {StorePlatform::Android, {"mark_word_3"}, {"coins_android"}, {"starter", "offer", "noads"}, {"noads"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        const auto lists = Catalogue::Split(products, c.platform);
        std::vector<std::string> powerUps;
        for (const auto& p : lists.PowerUps) powerUps.push_back(p.Id);
        EXPECT_EQ(powerUps, c.powerUps);
        EXPECT_EQ(Ids(lists.Coins), c.coins);
        EXPECT_EQ(Ids(lists.OfferBundles), c.bundles);
        EXPECT_EQ(Ids(lists.AdsFree), c.adsFree);
    }
}

TEST(CatalogueTest, DerivedProductsTakeTheFirstTradeAndItemAndShareTheItems) {
    const auto products = ReadCatalogue(kCatalogue);
    const auto lists = Catalogue::Split(products, StorePlatform::Android);
    // The product also trades for 1 gems, but the first trade wins, giving price 270 in coins. The
    // quantity 3 comes from its first item.
    EXPECT_EQ(lists.PowerUps[0], (PowerUpProduct{"mark_word_3", 270, 3, "coins"}));
    EXPECT_EQ(ToString(lists.PowerUps[0]), "{ Id = mark_word_3, Price = 270, Quantity = 3, PaymentMethod = coins }");
    const auto& starter = lists.OfferBundles[0];
    EXPECT_EQ(starter.StoreProductId, "com.starter.android");
    EXPECT_DOUBLE_EQ(starter.Price, 2.99);
    EXPECT_EQ(starter.CoinsQuantity(), 1000);
    EXPECT_EQ(starter.PowerUpsQuantity(), 3);
    EXPECT_EQ(starter.Items.get(), products[2].Items.get());
    // The same values over another sequence object are another product.
    auto copy = starter;
    // Equality compares the Items pointer and not the contents, so a deep copy is unequal. Code
    // that compares products relies on the lists sharing one sequence, as the last check does for
    // noads.
    copy.Items = std::make_shared<const std::vector<ProductItem>>(*starter.Items);
    EXPECT_NE(copy, starter);
    EXPECT_EQ(lists.OfferBundles[2], lists.AdsFree[0]);
}

TEST(CatalogueTest, AnUnreadableCatalogueIsATypedErrorNeverACrash) {
    // The faults sit at different depths: the root, an element, a nested list or entry, a number
    // inside it, and the syntax itself.
    for (const char* bad :
         {"{}", "[1]", "[{\"Items\":{}}]", "[{\"IOSIap\":[]}]", "[{\"Trades\":[{\"Quantity\":\"x\"}]}]",
          "[{\"IOSIap\":{\"Price\":\"cheap\"}}]", "not json"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ReadCatalogue(bad), std::exception);
    }
    EXPECT_TRUE(ReadCatalogue("[]").empty());
}

// ---- store purchases -------------------------------------------------------------------------------------------

TEST(IAPRequestTest, TheBodyWritesTheFourTextsThenTheKindTestsOfTheCatalogueId) {
    const std::pair<IAPRequest, const char*> cases[] = {
        {{"coinpack_small", "com.coins", "R", "S"},
         R"({"productId":"coinpack_small","storeProductId":"com.coins","receipt":"R","signature":"S","IsCoins":true,"IsBundle":false,"IsAdsFree":false})"},
        {{"bundle_ads", "com.noads", "R", ""},
         R"({"productId":"bundle_ads","storeProductId":"com.noads","receipt":"R","signature":"","IsCoins":false,"IsBundle":true,"IsAdsFree":true})"},
        {{"inappmessage_offer", "com.offer", "", ""},
         R"({"productId":"inappmessage_offer","storeProductId":"com.offer","receipt":"","signature":"","IsCoins":false,"IsBundle":true,"IsAdsFree":false})"}};
    for (const auto& [request, body] : cases) {
        SCOPED_TRACE(request.productId);
        EXPECT_EQ(ToJson(request), body);
    }
}

TEST(IAPRequestTest, ItsTextFormCutsTheReceiptAndTheSignature) {
    const IAPRequest request{"coinpack_small", "com.coins", "{\"orderId\":\"TXN-1\",\"purchaseToken\":\"abc\"}",
                             "0123456789abcdef0123"};
    // Receipt and signature are cut after 10 characters, so the purchase token stays out of the
    // text. {"orderId" is exactly 10 long, as is 0123456789.
    EXPECT_EQ(ToString(request),
              "product id: coinpack_small store product id: com.coins receipt: {\"orderId\"...  signature: "
              "0123456789... ");
}

TEST(IAPRequestTest, ReceiptsReadInAnyCaseAndBadOnesAreTypedErrors) {
    const auto receipt = Receipt::FromJson(R"({"store":"GooglePlay","transactionId":"T1","PAYLOAD":"P"})");
    EXPECT_EQ(receipt.Store, "GooglePlay");
    EXPECT_EQ(receipt.TransactionID, "T1");
    EXPECT_EQ(receipt.Payload, "P");
    const auto payload = AndroidPayload::FromJson(R"({"json":"J","signature":"S"})");
    EXPECT_EQ(payload.json, "J");
    EXPECT_EQ(payload.signature, "S");
    for (const char* bad : {"", "[]", "{\"Payload\":{}}", "plain"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Receipt::FromJson(bad), EconomyReplyError);
    }
    for (const char* bad : {"", "[]", "{\"json\":[]}", "plain"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AndroidPayload::FromJson(bad), EconomyReplyError);
    }
}

// ---- daily reward ----------------------------------------------------------------------------------------------

TEST(RewardRecordsTest, ResourceIdsMapToTheirTypeExactlyAndEverythingElseToCoins) {
    // Unlike the JSON keys, ids are compared exactly, so Mark Word with capitals is not a
    // power-up. Unknown and empty ids fall back to coins instead of failing.
    const std::pair<const char*, ResourceType> cases[] = {{"mark word", ResourceType::MarkWord},
                                                          {"double score", ResourceType::DoubleScore},
                                                          {"suggest words", ResourceType::SuggestWords},
                                                          {"time freeze", ResourceType::TimeFreeze},
                                                          {"grant words", ResourceType::GrantWords},
                                                          {"coins", ResourceType::Coins},
                                                          {"Mark Word", ResourceType::Coins},
                                                          {"gems", ResourceType::Coins},
                                                          {"", ResourceType::Coins}};
    for (const auto& [id, type] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ((Reward{id, 1}.ResourceType()), type);
    }
}

TEST(RewardRecordsTest, AClaimReadsItsThreeRewardsInAnyCase) {
    // The third reward has no resource and keeps an empty one beside its amount of 2, and the
    // unknown key x is skipped. A missing part is thus no error, but a wrong type is.
    const auto claimed = ClaimedReward::FromJson(
        R"({"AWARDED":{"Resource":"coins","Amount":50},"firstNotAwarded":{"resource":"time freeze","amount":1},"secondnotawarded":{"amount":2},"x":1})");
    EXPECT_EQ(claimed, (ClaimedReward{{"coins", 50}, {"time freeze", 1}, {"", 2}}));
    EXPECT_EQ(ClaimedReward::FromJson("{}"), ClaimedReward{});
    EXPECT_THROW(ClaimedReward::FromJson("[]"), std::exception);
    EXPECT_THROW(ClaimedReward::FromJson(R"({"awarded":{"amount":"many"}})"), std::exception);
}

TEST(ShopMetricsTest, ThePowerUpNameDropsUnderscoresAndDigits) {
    // An underscore between words leaves one space, digits vanish, and nothing is left over at the
    // ends: suggest_words_5 gives no trailing space, and _12_ gives an empty name.
    const std::pair<const char*, const char*> cases[] = {{"suggest_words_5", "suggest words"},
                                                         {"time_freeze", "time freeze"},
                                                         {"mark_word_3", "mark word"},
                                                         {"_12_", ""}};
    for (const auto& [id, name] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Infrastructure::ShopMetrics::PowerUpName(id), name);
    }
}

TEST(EconomyErrorsTest, MessagesNameTheFileWithoutItsExtension) {
    // The expected name is this source file's own, without folder or extension, so renaming the
    // file breaks the check.
    const auto site = EconomySite(Tallorin::Services::SourceLocation::current());
    EXPECT_EQ(site.File, "RecordsTest");
    EXPECT_EQ(
        CouldNotFetchProducts(
            "oops", Tallorin::Services::CallSite{"Metagame/Infrastructure/HttpShopService", "FetchProducts", 7})
            .what(),
        std::string("error fetching products: Metagame/Infrastructure/HttpShopService/FetchProducts line:7. oops"));
    EXPECT_STREQ(IAPServiceInitializeFail().what(), "Store not initialized");
}

}  // namespace
}  // namespace Korvane::Tallorin::Metagame::Domain::Services::Dto
