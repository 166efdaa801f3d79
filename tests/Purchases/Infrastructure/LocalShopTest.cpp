/*
 * Runs the purchase library from end to end against the shop of the local backend world. SetUp
 * routes backend requests into that world, creates two players, two products and a web client
 * signed in as the first player, and ties the store device's signatures to the shop's key. Each
 * test then drives the shop service or the in-app adapter and checks both the stream's outcome and
 * the inventory the shop holds afterwards. The world has to be routed in before a request is sent
 * and routed out before it is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Web/Errors.h"
#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"
#include "Purchases/Infrastructure/Payload/GooglePlayPayload.h"
#include "Purchases/ProductDefinition.h"
#include "Purchases/PurchasesFixture.h"
#include "Support/ReceiptSigner.h"
#include "Support/Recorder.h"
#include "backend/World/Accounts.h"
#include "backend/World/PlatformShop.h"
#include "backend/World/World.h"

namespace Korvane::Platform::Purchases::Infrastructure {
namespace {

using namespace Testing;
using Domain::Services::PurchaseResult;
using Korvane::Backend::PlatformShop;
using Korvane::Testing::Recorder;
using Native::Purchasing::Store;
using Inventory = std::map<std::string, std::int64_t>;

// The library against the local backend's shop, with the store stand-in signing its purchase data under the key
// the shop trusts.
class LocalShopTest : public PurchasesFixture {
protected:
    void SetUp() override {
        backend.SetFallback(world.AsHandler());
        PurchasesFixture::SetUp();
        ana = world.Accounts().AddUser({.Email = "ana@example.com"});
        bo = world.Accounts().AddUser({.Email = "bo@example.com"});
        const auto signedIn = world.Accounts().SignIn(ana);
        // Requests sent through this client carry the session and access token of ana. The refusal
        // of another player's path rests on that, because the path can name bo while the
        // credentials stay ana's.
        webClient = Web::Client::ReactiveWebClientBuilder::New()
                        .WithRequestProxy(std::make_shared<SignedInPlayerProxy>(signedIn.Session, signedIn.AccessToken))
                        .Build();
        shop().AddProduct(
            {.Id = "coinpack",
             .Name = "Coins",
             .Description = "100 coins",
             .Tags = {"offer"},
             .Items = {{"coins", 100}},
             .PaymentMethods = {
                 {.Type = PlatformShop::StoreType, .Id = "m1", .StoreProductId = "store.coins", .Price = 0.99}}});
        // The chest is the product with a restriction, and its price of 50 coins is what the trade
        // test counts with.
        shop().AddProduct({.Id = "chest",
                           .Name = "Chest",
                           .Description = "A chest",
                           .Tags = {},
                           .Items = {{"chest", 1}},
                           .PaymentMethods = {{.Type = PlatformShop::TradeType, .Id = "t2", .Items = {{"coins", 50}}}},
                           .Restrictions = {{"country", {"AR", "BR"}}}});
        shop().SetReceiptKey(signer.PublicKeyPem());
        Store::Device().SetSigner([this](const std::string& data) { return signer.Sign(data); });
        // The store's number equals the catalogue price of 0.99, which is why the purchase test
        // expects a conversion rate of 1.0.
        List("store.coins", "0,99 €", 0.99, "EUR");
    }
    void TearDown() override {
        // The fallback handler comes from world, a member of this class that is destroyed before
        // the base fixture, so it is taken out here while world still exists.
        PurchasesFixture::TearDown();
        backend.SetFallback({});
    }

    PlatformShop& shop() { return world.Get<PlatformShop>(); }
    std::string Ana() const { return std::to_string(ana); }

    template <class T>
    std::unique_ptr<Recorder<T>> Run(const Rx::Observable<T>& stream) {
        auto recorder = std::make_unique<Recorder<T>>(stream);
        Settle([&] { return recorder->Ended(); });
        return recorder;
    }

    Backend::World world;
    Korvane::Testing::ReceiptSigner signer;
    std::int64_t ana = 0;
    std::int64_t bo = 0;
};

TEST_F(LocalShopTest, TheRestrictedCatalogueArrivesFilteredThroughTheClientsEncoding) {
    const auto all = Run(ShopService()->GetProducts());
    ASSERT_EQ(all->Values().size(), 1u) << all->ErrorMessage();
    EXPECT_EQ(all->Values()[0].size(), 2u);

    struct Case {
        std::vector<Domain::Restriction> restrictions;
        std::vector<std::string> ids;
    };
    // coinpack has no restrictions and passes each filter. The chest needs country AR or BR, so ES
    // drops it, while the platform entry, which neither product mentions, excludes nothing. An
    // empty filter lists both.
    const Case cases[] = {
        {{{"country", {"AR", "BR"}}, {"platform", {"android"}}}, {"coinpack", "chest"}},
        {{{"country", {"ES"}}, {"platform", {"android"}}}, {"coinpack"}},
        {{}, {"coinpack", "chest"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        const auto got = Run(ShopService()->GetProductsWith(c.restrictions));
        ASSERT_EQ(got->Values().size(), 1u) << got->ErrorMessage();
        std::vector<std::string> ids;
        for (const auto& product : got->Values()[0]) ids.push_back(product.Id());
        // Vectors are compared, so the order of the catalogue counts as well as its content.
        EXPECT_EQ(ids, c.ids);
    }
}

TEST_F(LocalShopTest, AStorePurchaseIsConfirmedByItsSignedReceiptAndCreditedOnce) {
    auto registry = std::make_shared<InMemoryRegistry>();
    auto adapter = std::make_shared<PlatformInAppPurchaseService>(ShopService(), registry, host.MainThread());
    // The ready stream does not end by itself after a signal. Take(1) ends it at the first one, so
    // that Until can wait for Ended.
    Recorder<Rx::Unit> ready(adapter->OnPurchaseInitialized().Take(1));
    Recorder<Rx::Unit> registered(
        adapter->RegisterProducts(Ana(), {InAppProductRegistration::AsConsumableProduct("store.coins")}));
    ASSERT_TRUE(Until([&] { return ready.Ended() && registered.Ended(); }));

    auto definition =
        std::make_shared<const ProductDefinition>("coinpack", "Coins", "100 coins", Domain::ShareList<std::string>({}),
                                                  Domain::ShareList<Domain::Item>({{"coins", 100}}), 0);
    Domain::IAPProductRecord record(
        definition,
        std::make_shared<const Domain::PaymentMethods::IAPPaymentMethod>("IN_APP_ANDROID", "m1", "store.coins", 0.99f),
        {"EUR", "0,99 €"});
    Recorder<Rx::Unit> kept(registry->RegisterIapProducts({record}));
    const auto order = Domain::PurchaseOrder::From(record);

    const auto bought = Run(adapter->Purchase(Ana(), order));
    ASSERT_EQ(bought->Values().size(), 1u) << bought->ErrorMessage();
    EXPECT_DOUBLE_EQ(bought->Values()[0].Price, 0.99);
    // The proof carries its price as a float, and 0.99f lies about 1e-8 from 0.99, well within
    // this tolerance.
    EXPECT_NEAR(bought->Values()[0].LocalizedPrice, 0.99, 1e-6);
    EXPECT_NEAR(bought->Values()[0].ConversionRate, 1.0, 1e-6);
    EXPECT_EQ(shop().Inventory(ana), (Inventory{{"coins", 100}}));
    ASSERT_EQ(Store::Device().FinishedTransactions().size(), 1u);
    ASSERT_EQ(shop().Confirmations().size(), 1u);
    // Ties both sides together: the order the shop confirmed is the very transaction the store
    // closed.
    EXPECT_EQ(shop().Confirmations()[0].OrderId, Store::Device().FinishedTransactions()[0].TransactionId);

    // The same receipt sent again is a transaction confirmed before.
    const auto finished = Store::Device().FinishedTransactions()[0];
    // Goes past the adapter and posts the finished transaction's data and signature directly. A
    // second credit would show as 200 coins below.
    const auto again =
        Run(ShopService()->Purchase(Ana(), std::make_shared<const Payload::GooglePlayPayload>(
                                               std::string("coinpack"), std::string("store.coins"), 0.99f,
                                               std::string("EUR"), finished.PurchaseData, finished.Signature)));
    EXPECT_TRUE(again->FailedWith<Domain::Errors::PurchaseAlreadyProcessedException>()) << again->ErrorMessage();
    EXPECT_EQ(shop().Inventory(ana), (Inventory{{"coins", 100}}));
}

TEST_F(LocalShopTest, ATradeIsRefusedForTooFewItemsAndForAnotherPlayersPath) {
    // Ana owns nothing yet, so the 50 coins of the chest cannot be paid.
    const auto poor = Run(ShopService()->Exchange(Ana(), "chest", "t2"));
    EXPECT_TRUE(poor->FailedWith<Domain::Errors::InsufficientFoundsException>()) << poor->ErrorMessage();

    shop().Grant(ana, "coins", 60);
    // Bo gets enough coins for the trade, so the refusal below cannot come from a shortage.
    shop().Grant(bo, "coins", 60);
    // Stays 0 if the error is of another type, which makes the comparison with 403 fail too.
    int status = 0;
    const auto foreign = Run(ShopService()->Exchange(std::to_string(bo), "chest", "t2"));
    IfError<Web::Client::Error::HttpWebResponseError>(
        foreign->Error(), [&](const Web::Client::Error::HttpWebResponseError& e) { status = e.StatusCode(); });
    EXPECT_EQ(status, 403);
    EXPECT_EQ(shop().Inventory(bo), (Inventory{{"coins", 60}}));

    const auto traded = Run(ShopService()->Exchange(Ana(), "chest", "t2"));
    EXPECT_TRUE(traded->Completed()) << traded->ErrorMessage();
    // 60 coins less the price of 50 leaves 10. The whole map is compared, so an unexpected extra
    // item would fail as well.
    EXPECT_EQ(shop().Inventory(ana), (Inventory{{"chest", 1}, {"coins", 10}}));
}

}  // namespace
}  // namespace Korvane::Platform::Purchases::Infrastructure
