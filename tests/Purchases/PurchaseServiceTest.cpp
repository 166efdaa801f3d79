/*
 * Exercises the purchase facade from end to end, with a scripted backend supplying the catalogue
 * and a simulated store supplying prices and payments. A set-up has to run first: it fetches the
 * catalogue and fills the registry, and from then on products are listed, bought or traded by
 * barcode. Those barcodes last until the next set-up, so a test has to read them again after each
 * one. The streams do their work when subscribed to, which Run does before it waits for the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/PurchaseService.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/Recorder.h"

namespace Korvane::Platform::Purchases {
namespace {

using namespace Testing;
using Korvane::Testing::Recorder;
using Native::Purchasing::Store;

class PurchaseServiceTest : public PurchasesFixture {
protected:
    // The catalogue answer and the store listing have to be in place before a test runs a set-up,
    // which uses both. The services take the fixture's web client, so their requests reach the
    // scripted backend.
    void SetUp() override {
        PurchasesFixture::SetUp();
        List("store.coins", "0,99 €", 0.99, "EUR");
        backend.Answer("GET", CataloguePath, Reply{200, Catalogue()});
        services = PlatformServices::With(ApiUrl(), GameId, webClient);
        facade = std::make_shared<PurchaseService>(*services);
    }
    // PlatformServices holds state for the whole process, so it is destroyed after each test and
    // before the base fixture goes; otherwise the next test could meet this one's address and
    // client.
    void TearDown() override {
        PlatformServices::Destroy();
        PurchasesFixture::TearDown();
    }

    // Two products become three purchasables, one for each payment method. The list comes back in
    // another order than here: index 0 is boost paid with "t1", 1 is boost paid with "free", and 2
    // is coinpack. The tests rely on these positions.
    static std::string Catalogue() {
        return "[" + ProductJson("coinpack", "[" + StoreMethod("m1", "store.coins") + "]") + "," +
               ProductJson("boost", "[" + TradeMethod("t1") + "," + TradeMethod("free", "[]") + "]",
                           R"([{"id":"boost","quantity":1}])") +
               "]";
    }

    template <class T>
    std::unique_ptr<Recorder<T>> Run(const Rx::Observable<T>& stream) {
        auto recorder = std::make_unique<Recorder<T>>(stream);
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    // The stream emits the whole list as a single value. An empty registry still gives one value,
    // an empty list; at(0) throws if the stream failed without emitting.
    std::vector<Domain::PurchasablePtr> Products() {
        auto recorder = Run(facade->GetAllProducts());
        return recorder->Values().at(0);
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper, not the
    // test that called it.
    void SetUpForThePlayer() { ASSERT_TRUE(Run(facade->InitializePurchases(UserId))->Completed()); }

    std::shared_ptr<PlatformServices> services;
    std::shared_ptr<PurchaseService> facade;
};

TEST_F(PurchaseServiceTest, OneFacadeServesTheProcessWhateverObjectComesLater) {
    auto first = PlatformServicesExtensions::Purchases(*services);
    // The second address and game id differ from the first on purpose: the facade must go on
    // reporting the first ones.
    auto other = PlatformServices::With("https://elsewhere.example", "OTHER", webClient);
    auto second = PlatformServicesExtensions::Purchases(*other);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->ApiUrl(), ApiUrl());
    EXPECT_EQ(second->GameId(), GameId);
}

// The getters without arguments return the action objects, so equal results mean that the facade
// keeps one instance of each. The listings are compared by product value instead, since two calls
// need not return the same pointers.
TEST_F(PurchaseServiceTest, KeepsOneOfEachActionAndMakesANewOneForEachCall) {
    EXPECT_EQ(facade->GetProducts(), facade->GetProducts());
    EXPECT_EQ(facade->GetIapProducts(), facade->GetIapProducts());
    EXPECT_EQ(facade->GetExchangeProducts(), facade->GetExchangeProducts());
    EXPECT_EQ(facade->InitializePurchases(), facade->InitializePurchases());
    EXPECT_EQ(facade->Purchase(), facade->Purchase());
    EXPECT_EQ(facade->Exchange(), facade->Exchange());
    SetUpForThePlayer();
    auto once = Products();
    auto twice = Products();
    ASSERT_EQ(once.size(), twice.size());
    for (std::size_t i = 0; i < once.size(); ++i) EXPECT_TRUE(*once[i] == *twice[i]);
}

TEST_F(PurchaseServiceTest, SetsUpListsBuysAndTradesForThePlayer) {
    SetUpForThePlayer();
    auto products = Products();
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[0]->Id(), "boost");
    EXPECT_EQ(products[1]->Id(), "boost");
    EXPECT_EQ(products[2]->Id(), "coinpack");
    // The cast relies on index 2 being the store product. Its price text is the one listed on the
    // device in SetUp.
    EXPECT_EQ(static_cast<const Domain::IAPProduct&>(*products[2]).PriceLocalized(), "0,99 €");

    // The three amounts differ so that a mix-up would show: 0.99 is the price, 0.89 the localized
    // price and 1.1 the conversion rate.
    backend.Answer("POST", PurchasePath, Reply{200, PurchaseReply("0.99", "0.89", "1.1")});
    auto bought = Run(facade->Purchase(UserId, products[2]->BarCode()));
    ASSERT_EQ(bought->Values().size(), 1u) << bought->ErrorMessage();
    const auto& result = bought->Values()[0];
    EXPECT_EQ(result.ProductId, "coinpack");
    EXPECT_EQ(result.StoreProductId, "store.coins");
    EXPECT_EQ(result.PaymentMethodId, "m1");
    EXPECT_EQ(*result.Items, (std::vector<Domain::Item>{{"coins", 100}}));
    EXPECT_FLOAT_EQ(result.Price, 0.99f);
    EXPECT_EQ(result.LocalizedPrice, 0.89);
    EXPECT_EQ(result.ConversionRate, 1.1);
    EXPECT_EQ(result.IsoCurrencyCode, "EUR");

    backend.Answer("POST", TradePath, Reply{200, ""});
    auto traded = Run(facade->Exchange(UserId, products[0]->BarCode()));
    ASSERT_EQ(traded->Values().size(), 1u) << traded->ErrorMessage();
    EXPECT_EQ(traded->Values()[0].ProductId, "boost");
    EXPECT_EQ(traded->Values()[0].PaymentMethodId, "t1");
    EXPECT_EQ(*traded->Values()[0].Items, (std::vector<Domain::Item>{{"boost", 1}}));
    EXPECT_EQ(*traded->Values()[0].RemovedItems, (std::vector<Domain::Item>{{"coins", 50}}));
    // The barcode stays on the client; the backend is sent the product id and payment method id
    // that it stands for.
    EXPECT_EQ(backend.Requests().back().Body, R"({"productId":"boost","paymentMethodId":"t1"})");
}

TEST_F(PurchaseServiceTest, ATradeThatCostsNothingIsStillSent) {
    SetUpForThePlayer();
    backend.Answer("POST", TradePath, Reply{200, ""});
    // Index 1 is the "free" method, whose cost list is empty. The request still has to go out,
    // because the backend is what grants the item.
    auto traded = Run(facade->Exchange(UserId, Products()[1]->BarCode()));
    ASSERT_EQ(traded->Values().size(), 1u) << traded->ErrorMessage();
    EXPECT_EQ(traded->Values()[0].PaymentMethodId, "free");
    EXPECT_TRUE(traded->Values()[0].RemovedItems->empty());
    EXPECT_EQ(backend.Requests().back().Body, R"({"productId":"boost","paymentMethodId":"free"})");
}

TEST_F(PurchaseServiceTest, ASecondSetUpRefillsTheRegistryWithoutANewStoreAndForgetsTheOldBarcodes) {
    SetUpForThePlayer();
    // The barcode is copied before the second set-up, which gives the same product a new one.
    const auto old = Products()[2]->BarCode();
    SetUpForThePlayer();
    EXPECT_EQ(Store::Device().CallsOf("Initialize").size(), 1u);
    EXPECT_EQ(backend.RequestCount(), 2u);  // the catalogue, fetched again
    EXPECT_NE(Products()[2]->BarCode(), old);
    // An old barcode must fail at the lookup, before the store is involved; the last check
    // confirms that no payment was started.
    auto stale = Run(facade->Purchase(UserId, old));
    EXPECT_TRUE(stale->FailedWith<Domain::Errors::ProductNotFoundException>());
    auto staleTrade = Run(facade->Exchange(UserId, old));
    EXPECT_TRUE(staleTrade->FailedWith<Domain::Errors::ProductNotFoundException>());
    EXPECT_TRUE(Store::Device().CallsOf("InitiatePurchase").empty());
}

TEST_F(PurchaseServiceTest, ASetUpWithRestrictionsAsksForTheFilteredCatalogue) {
    backend.Answer("GET", CataloguePath + "/v2", Reply{200, Catalogue()});
    auto recorder = Run(facade->InitializePurchases(UserId, {{"country", {"AR"}}}));
    EXPECT_TRUE(recorder->Completed()) << recorder->ErrorMessage();
    // The restriction is sent as country:AR, with the colon percent-encoded as %3A, and it goes to
    // the /v2 path instead of the plain one.
    EXPECT_EQ(backend.Requests().at(0).Target, CataloguePath + "/v2?restrictions=country%3AAR");
    EXPECT_EQ(Products().size(), 3u);
}

TEST_F(PurchaseServiceTest, NothingHappensUntilTheSetUpIsSubscribedAndFailuresReachTheCaller) {
    auto setUp = facade->InitializePurchases(UserId);
    // Gives a request time to appear if merely creating the stream had started one.
    Settle();
    EXPECT_EQ(backend.RequestCount(), 0u);
    // Takes the place of the good catalogue from SetUp. The entry has an id and nothing else, so
    // parsing fails, the error reaches the subscriber and no product is registered.
    backend.Answer("GET", CataloguePath, Reply{200, R"([{"id":"broken"}])"});
    auto failed = Run(setUp);
    EXPECT_TRUE(failed->FailedWith<Json::Errors::ObjectNotFoundException>()) << ErrorTypeName(failed->Error());
    EXPECT_TRUE(Products().empty());
}

TEST_F(PurchaseServiceTest, AnActionMadeWithoutCollaboratorsFailsItsStream) {
    // A default-constructed action has nothing to work with. Execute must still return a stream
    // that carries the error, so callers handle it like any other failure and need no try block.
    Recorder<Domain::InAppPurchaseResult> purchase(Actions::Purchase().Execute(UserId, "code"));
    EXPECT_TRUE(purchase.FailedWith<Actions::ActionWithoutCollaboratorsError>());
    Recorder<std::vector<Domain::PurchasablePtr>> listing(Actions::GetProducts().Execute());
    EXPECT_TRUE(listing.FailedWith<Actions::ActionWithoutCollaboratorsError>());
}

}  // namespace
}  // namespace Korvane::Platform::Purchases
