/*
 * Checks the shop service at the HTTP level against scripted backend replies: which path, query,
 * headers and body it sends, and how it turns a reply into products, a purchase result or an
 * error. Most tests set an answer, run one stream to its end on the main thread and then read the
 * backend's log of requests. Status codes are translated differently for purchases and for trades,
 * and a body that does not fit gives a typed JSON error. The last test needs no backend and checks
 * the payment method reader alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Web/Errors.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"
#include "Purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"
#include "Purchases/Infrastructure/Payload/ApplePayload.h"
#include "Purchases/Infrastructure/Payload/EngineStorePayload.h"
#include "Purchases/Infrastructure/Payload/GooglePlayPayload.h"
#include "Purchases/Infrastructure/Payload/SamsungPayload.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases::Infrastructure {
namespace {

using namespace Testing;
using Domain::Product;
using Domain::PaymentMethods::ExchangePaymentMethod;
using Domain::PaymentMethods::IAPPaymentMethod;
using Korvane::Testing::Recorder;
using Web::Client::Error::HttpWebResponseError;

class PlatformShopServiceTest : public PurchasesFixture {
protected:
    // The recorder subscribes when it is built, which sends the request, and Settle then waits for
    // the stream to end. The caller gets the finished recorder and can look at values and error
    // without further waiting.
    template <class T>
    std::unique_ptr<Recorder<T>> Run(const Rx::Observable<T>& stream) {
        auto recorder = std::make_unique<Recorder<T>>(stream);
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    // The answer is set before the request goes out. A later call replaces it, so a loop over
    // bodies can call this again and again.
    std::unique_ptr<Recorder<std::vector<Product>>> Catalogue(const std::string& body) {
        backend.Answer("GET", CataloguePath, Reply{200, body});
        return Run(ShopService()->GetProducts());
    }

    // Gives 0 for an error of any other type, so a comparison with a status checks the type of the
    // error as well.
    static int Status(const std::exception_ptr& error) {
        int status = 0;
        IfError<HttpWebResponseError>(error, [&](const HttpWebResponseError& e) { status = e.StatusCode(); });
        return status;
    }

    // The catalogue id and the store id differ on purpose of the checks: the refused receipt test
    // can tell which of the two an error carries.
    static Domain::InAppPurchasePayloadPtr GoogleProof() {
        return std::make_shared<const Payload::GooglePlayPayload>(
            std::string("coinpack_1"), std::string("store.coins.1"), 0.99f, std::string("EUR"),
            std::string("{\"order\":1}"), std::string("c2ln"));
    }
};

TEST_F(PlatformShopServiceTest, ReadsTheCatalogueAsTheBackendWritesIt) {
    // The second product tries the edges: one payment type that is not known here, one known type
    // in lower case, and a negative quantity.
    const std::string body =
        "[" + ProductJson("pack", "[" + StoreMethod("m1", "store.pack", "1.5") + "," + TradeMethod("t1") + "]") + "," +
        ProductJson("ios_only", R"([{"type":"IN_APP_IOS","id":"x"},{"type":"in_app_android","id":"y"}])",
                    R"([{"id":"gems","quantity":2},{"id":"coins","quantity":-1}])", "") +
        "]";
    auto recorder = Catalogue(body);
    ASSERT_EQ(recorder->Values().size(), 1u) << recorder->ErrorMessage();
    EXPECT_TRUE(recorder->Completed());
    const auto& products = recorder->Values()[0];
    ASSERT_EQ(products.size(), 2u);

    const Product& pack = products[0];
    EXPECT_EQ(pack.Id(), "pack");
    EXPECT_EQ(pack.Title(), "pack name");
    EXPECT_EQ(pack.Description(), "pack text");
    EXPECT_EQ(*pack.Tags(), (std::vector<std::string>{"offer"}));
    EXPECT_EQ(*pack.Items(), (std::vector<Domain::Item>{{"coins", 100}}));
    EXPECT_EQ(pack.Weight(), 3);
    ASSERT_EQ(pack.PaymentMethods()->size(), 2u);
    // The list holds pointers to the common base, so the cast proves which kind was built. The
    // methods keep the order of the reply.
    auto store = std::dynamic_pointer_cast<const IAPPaymentMethod>((*pack.PaymentMethods())[0]);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetType(), "IN_APP_ANDROID");
    EXPECT_EQ(store->GetId(), "m1");
    EXPECT_EQ(store->GetStoreProductId(), "store.pack");
    EXPECT_FLOAT_EQ(store->GetPrice(), 1.5f);
    auto trade = std::dynamic_pointer_cast<const ExchangePaymentMethod>((*pack.PaymentMethods())[1]);
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->GetPaymentMethodId(), "t1");
    EXPECT_EQ(*trade->GetExchangeItems(), (std::vector<Domain::Item>{{"coins", 50}}));

    // Types of no known kind, compared exactly, are left out; a product without weight weighs 0.
    const Product& iosOnly = products[1];
    EXPECT_TRUE(iosOnly.PaymentMethods()->empty());
    EXPECT_EQ(iosOnly.Weight(), 0);
    // The quantity of -1 comes through unchanged; reading the catalogue does not check the range.
    EXPECT_EQ(*iosOnly.Items(), (std::vector<Domain::Item>{{"gems", 2}, {"coins", -1}}));

    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "GET");
    // Target includes the query, so this also shows that the plain catalogue request sends none.
    EXPECT_EQ(received[0].Target, CataloguePath);
    EXPECT_EQ(received[0].Header("Cookie"), Maybe<std::string>("qz_session=s3ss10n"));
    EXPECT_EQ(received[0].Header("Authorization"), Maybe<std::string>("Bearer jwt-of-player-7"));
}

TEST_F(PlatformShopServiceTest, AnyFaultInTheCatalogueFailsTheWholeListWithItsTypedError) {
    struct Case {
        std::string name;
        std::string body;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // The tag carries nothing but a type, from which the lambda builds a check for that error
    // class. This keeps each row of the table to one expression.
    auto is = [](auto tag) {
        using E = typename decltype(tag)::type;
        return std::function<bool(const std::exception_ptr&)>(
            [](const std::exception_ptr& e) { return IsError<E>(e); });
    };
    const std::string good = ProductJson("ok", "[" + StoreMethod("m", "s") + "]");
    const std::string noTags = R"({"id":"a","name":"n","description":"d","items":[],"paymentMethods":[]})";
    // The error tells the level of the fault. A missing key gives ObjectNotFoundException, while a
    // wrong type, a null or an extra key in an item gives InvalidObjectTypeException. A list
    // element that is no object gives JsonSerializationException, and a body that is not a JSON
    // list gives JsonReaderException. A payment method without a type is a fault, whereas one of
    // an unknown type is left out.
    const Case cases[] = {
        {"tags absent", "[" + good + "," + noTags + "]",
         is(std::type_identity<Json::Errors::ObjectNotFoundException>{})},
        {"an item with a key of its own", "[" + ProductJson("a", "[]", R"([{"id":"c","quantity":1,"bonus":2}])") + "]",
         is(std::type_identity<Json::Errors::InvalidObjectTypeException>{})},
        {"a quantity as text", "[" + ProductJson("a", "[]", R"([{"id":"c","quantity":"1"}])") + "]",
         is(std::type_identity<Json::Errors::InvalidObjectTypeException>{})},
        {"a name of null", R"([{"id":"a","name":null,"description":"d","tags":[],"items":[],"paymentMethods":[]}])",
         is(std::type_identity<Json::Errors::InvalidObjectTypeException>{})},
        {"a store method without its price",
         "[" + ProductJson("a", R"([{"type":"IN_APP_ANDROID","id":"m","storeProductId":"s"}])") + "]",
         is(std::type_identity<Json::Errors::ObjectNotFoundException>{})},
        {"a payment method without a type", "[" + ProductJson("a", R"([{"id":"m"}])") + "]",
         is(std::type_identity<Json::Errors::ObjectNotFoundException>{})},
        {"a weight as text", "[" + ProductJson("a", "[]", R"([])", R"(,"weight":"3")") + "]",
         is(std::type_identity<Json::Errors::InvalidObjectTypeException>{})},
        {"a payment method that is no object", "[" + ProductJson("a", "[7]") + "]",
         is(std::type_identity<Json::JsonSerializationException>{})},
        {"an object, not a list", good, is(std::type_identity<Json::JsonReaderException>{})},
        {"no JSON at all", "<html>", is(std::type_identity<Json::JsonReaderException>{})},
        {"a list of texts", R"(["a"])", is(std::type_identity<Json::JsonSerializationException>{})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto recorder = Catalogue(c.body);
        // In the first case a good product stands before the faulty one, and still no partial list
        // is delivered.
        EXPECT_TRUE(recorder->Values().empty());
        EXPECT_TRUE(c.expected(recorder->Error()))
            << ErrorTypeName(recorder->Error()) << ": " << recorder->ErrorMessage();
    }
}

TEST_F(PlatformShopServiceTest, TheCatalogueArrivesOnTheMainThreadAndEverySubscriptionAsksAgain) {
    backend.Answer("GET", CataloguePath, Reply{200, "[" + ProductJson("a", "[]") + "]"});
    // One stream with two subscribers, which makes two requests: the stream keeps no result, so a
    // caller who wants to share the list has to hold on to it.
    auto stream = ShopService()->GetProducts();
    std::vector<std::thread::id> threads;
    auto subscription =
        stream.Subscribe([&](const std::vector<Product>&) { threads.push_back(std::this_thread::get_id()); });
    Run(stream);
    // Run waited for its own subscription; the other one may still be under way, so its value is
    // awaited here.
    Settle([&] { return threads.size() == 1; });
    EXPECT_EQ(threads, (std::vector<std::thread::id>{std::this_thread::get_id()}));
    EXPECT_EQ(backend.RequestCount(), 2u);
}

TEST_F(PlatformShopServiceTest, RestrictionsGoInOneQueryParameterThatTheClientEncodes) {
    // The restricted catalogue has a path of its own, and it is used even when the list of
    // restrictions is empty.
    backend.Answer("GET", CataloguePath + "/v2", Reply{200, "[]"});
    auto shop = ShopService();
    auto restricted = Run(shop->GetProductsWith({{"country", {"AR", "BR"}}, {"platform", {"android"}}}));
    ASSERT_EQ(restricted->Values().size(), 1u) << restricted->ErrorMessage();
    EXPECT_TRUE(restricted->Values()[0].empty());
    Run(shop->GetProductsWith({}));

    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 2u);
    // Values are joined by a comma, key and values by a colon, and restrictions by a hyphen. The
    // colon and the comma are escaped as %3A and %2C, the hyphen is not.
    EXPECT_EQ(received[0].Target, CataloguePath + "/v2?restrictions=country%3AAR%2CBR-platform%3Aandroid");
    // Decoded once, the parameter is the plain text again, which shows that it was not encoded
    // twice.
    EXPECT_EQ(received[0].Params, (Korvane::Backend::HeaderList{{"restrictions", "country:AR,BR-platform:android"}}));
    EXPECT_EQ(received[1].Target, CataloguePath + "/v2?restrictions=");
}

TEST_F(PlatformShopServiceTest, EachProofKindWritesItsKeysInItsOwnOrder) {
    struct Case {
        std::string name;
        Domain::InAppPurchasePayloadPtr proof;
        std::string body;
    };
    using namespace Payload;
    // Bodies are compared as text, so the order of the keys counts and differs between the kinds.
    // Floats are written in short form, 4.99f as 4.99 and 2.0f as 2.0. An absent signature or
    // currency is written as null and not left out, while the engine store's proof has no price,
    // currency or receipt key at all.
    const Case cases[] = {
        {"second store",
         std::make_shared<const SamsungPayload>(std::string("bundle_1"), std::string("samsung.bundle"), 4.99f,
                                                std::string("KRW"), std::string("pass-1"), std::string("P-1"),
                                                std::string("{\"a\":1}")),
         R"({"productId":"bundle_1","storeProductId":"samsung.bundle","price":4.99,"isoCurrencyCode":"KRW",)"
         R"("receipt":"{\"a\":1}","passThroughParam":"pass-1","purchaseId":"P-1"})"},
        {"mobile store", GoogleProof(),
         R"({"productId":"coinpack_1","storeProductId":"store.coins.1","receipt":"{\"order\":1}","signature":"c2ln",)"
         R"("price":0.99,"isoCurrencyCode":"EUR"})"},
        {"an absent signature and currency",
         std::make_shared<const GooglePlayPayload>(std::string("coinpack_1"), std::string("store.coins.1"), 2.0f,
                                                   Maybe<std::string>(), std::string("r"), Maybe<std::string>()),
         R"({"productId":"coinpack_1","storeProductId":"store.coins.1","receipt":"r","signature":null,"price":2.0,)"
         R"("isoCurrencyCode":null})"},
        {"other mobile store",
         std::make_shared<const ApplePayload>(std::string("ads"), std::string("apple.ads"), 1.25f, std::string("USD"),
                                              std::string("MIIB")),
         R"({"productId":"ads","storeProductId":"apple.ads","receipt":"MIIB","price":1.25,"isoCurrencyCode":"USD"})"},
        {"engine store", std::make_shared<const EngineStorePayload>(std::string("ads"), std::string("engine.ads")),
         R"({"productId":"ads","storeProductId":"engine.ads"})"},
    };
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply("0.99", "0.89", "1.1")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer stays in place and the log is emptied, so each case finds exactly its own
        // request.
        backend.ClearLog();
        auto recorder = Run(ShopService()->Purchase(UserId, c.proof));
        ASSERT_EQ(recorder->Values().size(), 1u) << recorder->ErrorMessage();
        EXPECT_EQ(recorder->Values()[0], (Domain::Services::PurchaseResult{0.99, 0.89, 1.1}));
        auto received = backend.Requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].Method, "POST");
        // Purchases ask for the localized price in the query, and the three numbers of the result
        // come from that reply.
        EXPECT_EQ(received[0].Target, PurchasePath + "?withLocalizedPrice=true");
        EXPECT_EQ(received[0].Body, c.body);
        EXPECT_EQ(received[0].Header("Content-Type"), Maybe<std::string>("application/json;charset=UTF-8"));
        EXPECT_EQ(received[0].Header("Authorization"), Maybe<std::string>("Bearer jwt-of-player-7"));
    }
}

TEST_F(PlatformShopServiceTest, AProofOfNoKnownKindFailsBeforeAnyRequest) {
    // A proof with complete data but of a class the service has no body for. The loop also tries a
    // null pointer, which must end in the same error.
    class OtherProof final : public Domain::InAppPurchasePayload {
    public:
        OtherProof() : InAppPurchasePayload(std::string("a"), std::string("b"), 1.0f, std::string("USD")) {}
    };
    for (const Domain::InAppPurchasePayloadPtr& proof :
         {Domain::InAppPurchasePayloadPtr(std::make_shared<const OtherProof>()), Domain::InAppPurchasePayloadPtr()}) {
        // The error comes through the stream, not as an exception out of Purchase, so callers
        // handle it where they handle other failures.
        auto recorder = Run(ShopService()->Purchase(UserId, proof));
        EXPECT_TRUE(recorder->FailedWith<Domain::Errors::InvalidPayloadException>());
        EXPECT_EQ(recorder->ErrorMessage(), "Payload is not supported");
    }
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(PlatformShopServiceTest, PurchaseRefusalsBecomeTheLibrarysErrors) {
    struct Case {
        int status;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // Statuses with a meaning of their own become domain errors. 605, 401 and 500 stay HTTP errors
    // that keep their status. 603 is left to the next test, since its error carries data.
    const Case cases[] = {
        {400, [](const std::exception_ptr& e) { return IsError<Domain::Errors::InsufficientFoundsException>(e); }},
        {601, [](const std::exception_ptr& e) { return IsError<Domain::Errors::UnexpectedPurchaseException>(e); }},
        {602, [](const std::exception_ptr& e) { return IsError<Domain::Errors::ProductNotFoundException>(e); }},
        {604,
         [](const std::exception_ptr& e) { return IsError<Domain::Errors::PurchaseAlreadyProcessedException>(e); }},
        {605, [](const std::exception_ptr& e) { return Status(e) == 605; }},
        {401, [](const std::exception_ptr& e) { return Status(e) == 401; }},
        {500, [](const std::exception_ptr& e) { return Status(e) == 500; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // The count of one request below holds per case, so the earlier ones must be gone from the
        // log.
        backend.ClearLog();
        backend.Answer("POST", PurchasePath, Reply{c.status, R"({"message":"no"})"});
        auto recorder = Run(ShopService()->Purchase(UserId, GoogleProof()));
        EXPECT_TRUE(c.expected(recorder->Error())) << ErrorTypeName(recorder->Error());
        EXPECT_EQ(backend.RequestCount(), 1u);  // sent once, never again
    }
}

TEST_F(PlatformShopServiceTest, ARefusedReceiptCarriesTheCatalogueIdAndThePriceText) {
    backend.Answer("POST", PurchasePath, Reply{603, ""});
    auto recorder = Run(ShopService()->Purchase(UserId, GoogleProof()));
    // The expectations in the handler run only if the error has the right type. Without this flag,
    // an error of another type would let the test pass.
    bool seen = false;
    IfError<Domain::Errors::InvalidPurchaseReceiptException>(
        recorder->Error(), [&](const Domain::Errors::InvalidPurchaseReceiptException& e) {
            seen = true;
            // Despite the getter's name this is the catalogue id of the proof, not
            // "store.coins.1".
            EXPECT_EQ(e.StoreProductId(), "coinpack_1");
            // The price is the short text of the float and not its full digits, which would begin
            // 0.9900000095.
            EXPECT_EQ(e.Price(), "0.99");
        });
    EXPECT_TRUE(seen) << ErrorTypeName(recorder->Error());
}

TEST_F(PlatformShopServiceTest, AMalformedPurchaseReplyIsATypedError) {
    struct Case {
        std::string body;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // The status is 200 in each case, so the errors come from reading the body. A list is valid
    // JSON but not the object expected, and it fails like text that is no JSON. The third body
    // lacks conversionRate and the last one has its price as text.
    const Case cases[] = {
        {"not json", [](const std::exception_ptr& e) { return IsError<Json::JsonReaderException>(e); }},
        {"[1,2,3]", [](const std::exception_ptr& e) { return IsError<Json::JsonReaderException>(e); }},
        {R"({"price":1,"localizedPrice":1})",
         [](const std::exception_ptr& e) { return IsError<Json::Errors::ObjectNotFoundException>(e); }},
        {R"({"price":"1","localizedPrice":1,"conversionRate":1})",
         [](const std::exception_ptr& e) { return IsError<Json::Errors::InvalidObjectTypeException>(e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        backend.Answer("POST", PurchasePath, Reply{200, c.body});
        auto recorder = Run(ShopService()->Purchase(UserId, GoogleProof()));
        EXPECT_TRUE(recorder->Values().empty());
        EXPECT_TRUE(c.expected(recorder->Error())) << ErrorTypeName(recorder->Error());
    }
}

TEST_F(PlatformShopServiceTest, ATradeSendsTheProductAndTheMethodAndIgnoresTheReply) {
    // The body is not JSON, so the test would fail if the service tried to read it. The status
    // alone decides.
    backend.Answer("POST", TradePath, Reply{200, "anything at all"});
    auto recorder = Run(ShopService()->Exchange(UserId, "powerups_5", "trade-coins"));
    EXPECT_EQ(recorder->Values().size(), 1u);
    EXPECT_TRUE(recorder->Completed());
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "POST");
    EXPECT_EQ(received[0].Target, TradePath);
    EXPECT_EQ(received[0].Body, R"({"productId":"powerups_5","paymentMethodId":"trade-coins"})");
    EXPECT_EQ(received[0].Header("Cookie"), Maybe<std::string>("qz_session=s3ss10n"));
}

TEST_F(PlatformShopServiceTest, TradeRefusalsBecomeTheLibrarysErrorsAndA604StaysAnHttpError) {
    struct Case {
        int status;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // The same codes do not mean the same as for a purchase. 605 is a shortage of items here but
    // stays an HTTP error there, while 603 and 604 have domain errors there and stay HTTP errors
    // here.
    const Case cases[] = {
        {400, [](const std::exception_ptr& e) { return IsError<Domain::Errors::InsufficientFoundsException>(e); }},
        {605, [](const std::exception_ptr& e) { return IsError<Domain::Errors::InsufficientFoundsException>(e); }},
        {601, [](const std::exception_ptr& e) { return IsError<Domain::Errors::UnexpectedPurchaseException>(e); }},
        {602, [](const std::exception_ptr& e) { return IsError<Domain::Errors::ProductNotFoundException>(e); }},
        {603, [](const std::exception_ptr& e) { return Status(e) == 603; }},
        {604, [](const std::exception_ptr& e) { return Status(e) == 604; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        backend.Answer("POST", TradePath, Reply{c.status, ""});
        auto recorder = Run(ShopService()->Exchange(UserId, "p", "m"));
        EXPECT_TRUE(c.expected(recorder->Error())) << ErrorTypeName(recorder->Error());
    }
}

TEST_F(PlatformShopServiceTest, PathValuesAreOneSegmentEach) {
    // No answer is set and the outcome is dropped, because the address sent is all that matters.
    // The slashes become %2F, so a user id cannot add or climb path segments; the dots stay as
    // they are.
    Run(ShopService()->Exchange("a/../b", "p", "m"));
    ASSERT_EQ(backend.Requests().size(), 1u);
    EXPECT_EQ(backend.Requests()[0].Target, "/platform/games/KTQ/users/a%2F..%2Fb/trades");
}

TEST(PaymentMethodJsonObjectTest, AReaderOfTheOtherKindRefusesPlainly) {
    const auto storeJson = Json::ParseNode(StoreMethod("m", "s"));
    const auto tradeJson = Json::ParseNode(TradeMethod("t"));
    // The reader takes either kind without complaint. The type is checked when a getter is called,
    // so a caller has to know the kind before choosing one.
    Dtos::PaymentMethodJsonObject store(storeJson);
    Dtos::PaymentMethodJsonObject trade(tradeJson);
    try {
        store.GetExchangePaymentMethod();
        // Reached only when the getter did not throw. It records a failure without throwing, so
        // the catch below does not swallow it.
        ADD_FAILURE() << "no error";
    } catch (const Korvane::Error& e) {
        EXPECT_STREQ(e.what(), "Cant return a exchange payment method");
    }
    try {
        trade.GetStorePaymentMethod();
        ADD_FAILURE() << "no error";
    } catch (const Korvane::Error& e) {
        EXPECT_STREQ(e.what(), "Cant return a store payment method");
    }
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Infrastructure
