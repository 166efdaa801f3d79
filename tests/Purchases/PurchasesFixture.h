#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/SamsungIap.h"
#include "Platform/Native/StorePurchasing.h"
#include "Platform/Rx/WorkerPoolScheduler.h"
#include "Purchases/Infrastructure/InMemoryRegistry.h"
#include "Purchases/Infrastructure/PlatformInAppPurchaseService.h"
#include "Purchases/Infrastructure/PlatformShopService.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Platform::Purchases::Testing {

using Korvane::Backend::Reply;

inline constexpr const char* GameId = "KTQ";
inline constexpr const char* UserId = "player-7";
inline constexpr const char* Session = "s3ss10n";
inline constexpr const char* Token = "jwt-of-player-7";
// The backend's paths of the game's catalogue, the player's store purchases and the player's trades.
inline const std::string CataloguePath = "/platform/games/KTQ/products";
inline const std::string PurchasePath = "/platform/games/KTQ/users/player-7/purchases/android";
inline const std::string TradePath = "/platform/games/KTQ/users/player-7/trades";

// Puts the signed-in player's cookie and bearer token on every request, as the game's client does.
class SignedInPlayerProxy final : public Web::Client::IRequestProxy {
public:
    explicit SignedInPlayerProxy(std::string session = Session, std::string token = Token)
        : session_(std::move(session)), token_(std::move(token)) {}
    Rx::Observable<Web::Client::RequestPtr> Proxy(const Web::Client::RequestPtr& request) override {
        return Rx::Observable<Web::Client::RequestPtr>::Return(
            request->PutHeaders("Cookie", "qz_session=" + session_)->AddBearerAuthentication(token_));
    }

private:
    std::string session_;
    std::string token_;
};

// A host for the main-thread queue and the engine objects, both store stand-ins answering through that queue,
// the loopback backend and a web client signed in as the player. Settle() turns every wheel until a condition
// holds: HTTP transfers, the stores' threads, the worker pool and the main-thread queue.
class PurchasesFixture : public Korvane::Testing::TestBackendFixture {
protected:
    void SetUp() override {
        TestBackendFixture::SetUp();
        Native::Purchasing::Store::Device().Reset();
        Native::Purchasing::Store::Device().SetMainThread(host.MainThread());
        Native::Samsung::SamsungStore::Device().Reset();
        Native::Samsung::SamsungStore::Device().SetMainThread(host.MainThread());
        Infrastructure::PlatformInAppPurchaseService::ForgetStore();
        webClient = Web::Client::ReactiveWebClientBuilder::New()
                        .WithRequestProxy(std::make_shared<SignedInPlayerProxy>())
                        .Build();
    }
    void TearDown() override {
        Settle([] { return true; });
        Infrastructure::PlatformInAppPurchaseService::ForgetStore();
        TestBackendFixture::TearDown();
    }

    std::string ApiUrl() const { return backend.BaseUrl() + "/platform"; }

    // A shop client on the worker pool and the main-thread queue, as the facade makes it.
    std::shared_ptr<Infrastructure::PlatformShopService> ShopService() {
        return std::make_shared<Infrastructure::PlatformShopService>(ApiUrl(), GameId, webClient);
    }

    // Turns every wheel until `done` holds.
    bool Until(const std::function<bool()>& done, std::chrono::seconds deadline = std::chrono::seconds(20)) {
        auto until = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            std::size_t moved = 0;
            do {
                facility.Pump();
                Native::Purchasing::Store::Device().Flush();
                Native::Samsung::SamsungStore::Device().Flush();
                Rx::WorkerPoolScheduler::Shared()->WaitIdle();
                moved = host.MainThread()->Drain();
            } while (moved > 0);
            if (done()) return true;
            if (std::chrono::steady_clock::now() > until) {
                ADD_FAILURE() << "nothing came within " << deadline.count() << " s";
                return false;
            }
            facility.WaitForActivity(std::chrono::milliseconds(5));
        }
    }
    // Turns every wheel until `done` holds and no transfer is left.
    bool Settle(const std::function<bool()>& done) {
        return Until([&] { return done() && facility.ActiveTransfers() == 0; });
    }
    void Settle() {
        Settle([] { return true; });
    }

    // The store lists a product at a price.
    static void List(const std::string& storeId, const std::string& priceText = "$0.99", double price = 0.99,
                     const std::string& currency = "USD") {
        Native::Purchasing::Store::Device().List({storeId, {priceText, storeId, storeId, currency, price}, true});
    }

    Engine::Host host;
    std::shared_ptr<Web::Client::ReactiveWebClient> webClient;
};

// One catalogue product object, written as the backend writes it.
inline std::string ProductJson(const std::string& id, const std::string& paymentMethods,
                               const std::string& items = R"([{"id":"coins","quantity":100}])",
                               const std::string& extra = R"(,"weight":3)") {
    return R"({"id":")" + id + R"(","name":")" + id + R"( name","description":")" + id +
           R"( text","tags":["offer"],"items":)" + items + R"(,"paymentMethods":)" + paymentMethods + extra + "}";
}

inline std::string StoreMethod(const std::string& id, const std::string& storeProductId,
                               const std::string& price = "0.99") {
    return R"({"type":"IN_APP_ANDROID","id":")" + id + R"(","storeProductId":")" + storeProductId + R"(","price":)" +
           price + "}";
}

inline std::string TradeMethod(const std::string& id, const std::string& items = R"([{"id":"coins","quantity":50}])") {
    return R"({"type":"TRADE","id":")" + id + R"(","items":)" + items + "}";
}

inline std::string PurchaseReply(const std::string& price = "0.99", const std::string& localized = "0.89",
                                 const std::string& rate = "1.1") {
    return R"({"price":)" + price + R"(,"localizedPrice":)" + localized + R"(,"conversionRate":)" + rate + "}";
}

}  // namespace Korvane::Platform::Purchases::Testing
