// The store-purchase library's set-up: a catalogue answer of 500 products read into its records and registered
// (each store product priced by the store, every barcode fresh), as every set-up for a player does once the
// catalogue arrives. The store is ready already, as it is after the first set-up.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Native/StorePurchasing.h"
#include "Purchases/Domain/Services/ProductRegistrationService.h"
#include "Purchases/Infrastructure/InMemoryRegistry.h"
#include "Purchases/Infrastructure/PlatformInAppPurchaseService.h"
#include "Purchases/Infrastructure/PlatformShopService.h"

namespace {

using namespace Korvane::Platform::Purchases;
namespace Store = Korvane::Native::Purchasing;
namespace Rx = Korvane::Rx;

// Shared by the catalogue and the store's listing, so that a product index in one has its
// counterpart in the other.
constexpr int kProducts = 500;

// Both the catalogue body and the store's listing take their ids from here. If the two differed,
// the registration would ask for products the store does not list.
std::string StoreId(int i) {
    return "com.korvane.tallorin.pack_" + std::to_string(i);
}

// Every other product sold in the store, the rest traded; some both, some with two trades.
std::string Catalogue() {
    std::string body = "[";
    for (int i = 0; i < kProducts; ++i) {
        if (i > 0) body += ",";
        std::string methods;
        // The index picks the payment methods: 0 is sold in the store only, 1 is traded for coins
        // only, 5 has both, and 3 has a coins trade and a gems trade. That gives 300 of the 500
        // products a store id: the 250 even ones and the 50 odd multiples of five.
        if (i % 2 == 0 || i % 5 == 0) {
            methods += R"({"type":"IN_APP_ANDROID","id":"android_)" + std::to_string(i) + R"(","storeProductId":")" +
                       StoreId(i) + R"(","price":)" + std::to_string(0.99 + i % 7) + "}";
        }
        if (i % 2 == 1) {
            // The comma is needed just for odd multiples of five, which already hold a store
            // method. The quantity runs from 50 to 450: for i = 13 it is 50 * (4 + 1) = 250.
            if (!methods.empty()) methods += ",";
            methods += R"({"type":"TRADE","id":"coins_)" + std::to_string(i) +
                       R"(","items":[{"id":"coins","quantity":)" + std::to_string(50 * (i % 9 + 1)) + "}]}";
        }
        // The leading comma is valid because an index ending in 3 is odd, so the coins trade is
        // already in the list.
        if (i % 10 == 3) methods += R"(,{"type":"TRADE","id":"gems","items":[{"id":"gems","quantity":3}]})";
        body +=
            R"({"id":"product_)" + std::to_string(i) + R"(","name":"Pack )" + std::to_string(i) +
            R"(","description":"A pack of power-ups and coins","tags":["shop","offer"],)" +
            R"("items":[{"id":"coins","quantity":100},{"id":"freeze","quantity":2},{"id":"double","quantity":1}],)" +
            R"("weight":)" + std::to_string(i % 4) + R"(,"paymentMethods":[)" + methods + "]}";
    }
    return body + "]";
}

// Fills the shop service the adapter's constructor requires. Its methods hold no logic and hand
// back default-constructed observables.
class NoBackend final : public Domain::Services::IShopService {
public:
    Rx::Observable<std::vector<Domain::Product>> GetProducts() override { return {}; }
    Rx::Observable<std::vector<Domain::Product>> GetProductsWith(const std::vector<Domain::Restriction>&) override {
        return {};
    }
    Rx::Observable<Rx::Unit> Exchange(const std::string&, const std::string&, const std::string&) override {
        return {};
    }
    Rx::Observable<Domain::Services::PurchaseResult> Purchase(const std::string&,
                                                              const Domain::InAppPurchasePayloadPtr&) override {
        return {};
    }
};

// A store ready with every store product of the catalogue, and the registration over it.
struct ReadyStore {
    ReadyStore() {
        // The device store is shared by the whole process and each benchmark run builds a new
        // ReadyStore, so the store is emptied before it is given this instance's queue and
        // listing.
        Store::Store::Device().Reset();
        Store::Store::Device().SetMainThread(mainThread);
        std::vector<Infrastructure::InAppProductRegistration> registrations;
        for (int i = 0; i < kProducts; ++i) {
            Store::Store::Device().List({StoreId(i), {"$1.99", "Pack", "", "USD", 1.99}, true});
            registrations.push_back(Infrastructure::InAppProductRegistration::AsConsumableProduct(StoreId(i)));
        }
        bool ready = false;
        // Subscribed before RegisterProducts starts the set-up, so the ready signal cannot slip by
        // unseen.
        auto signal = adapter->OnPurchaseInitialized().Subscribe([&] { ready = true; });
        adapter->RegisterProducts("player", registrations).Subscribe();
        // No engine loop runs here, so the store's pending work and the main-thread queue are
        // pumped by hand until the signal arrives.
        while (!ready) {
            Store::Store::Device().Flush();
            mainThread->Drain();
        }
        // The handler holds a reference to the local flag, while the adapter lives on after the
        // constructor, so the subscription has to end here.
        signal.Dispose();
    }
    // The body runs before the members are destroyed, so the static store state is dropped while
    // the adapter and the queue still exist.
    ~ReadyStore() {
        Infrastructure::PlatformInAppPurchaseService::ForgetStore();
        Store::Store::Device().Reset();
    }

    void Register(const std::vector<Domain::Product>& products, benchmark::State& state) {
        bool done = false;
        // The registration has to complete inside Subscribe. Otherwise the loop would time only
        // its start, and the handler would outlive the flag it refers to, so a late finish is
        // reported as an error.
        registration.Execute("player", products).Subscribe([&] { done = true; });
        if (!done) state.SkipWithError("the registration did not finish at once");
    }
    // How many records the registry lists.
    std::size_t Records() {
        // Relies on the registry answering during Subscribe; the count would stay 0 if the answer
        // came later.
        std::size_t records = 0;
        registry->GetPurchasables().Subscribe(
            [&](const std::vector<Domain::PurchasablePtr>& all) { records = all.size(); });
        return records;
    }

    // Members are initialised in the order of declaration: the queue and the registry come first
    // because the adapter takes both, and the registration comes last because it takes the
    // adapter, in two roles.
    std::shared_ptr<Rx::MainThreadQueue> mainThread = std::make_shared<Rx::MainThreadQueue>();
    std::shared_ptr<Infrastructure::InMemoryRegistry> registry = std::make_shared<Infrastructure::InMemoryRegistry>();
    std::shared_ptr<Infrastructure::PlatformInAppPurchaseService> adapter =
        std::make_shared<Infrastructure::PlatformInAppPurchaseService>(std::make_shared<NoBackend>(), registry,
                                                                       mainThread);
    Domain::Services::ProductRegistrationService registration{adapter, registry, adapter};
};

// The whole road: the body parsed, read into records and registered.
void BM_ReadAndRegisterTheCatalogue(benchmark::State& state) {
    ReadyStore store;
    const std::string body = Catalogue();
    for (auto _ : state) {
        store.Register(Infrastructure::PlatformShopService::ReadProducts(
                           Infrastructure::PlatformShopService::ParseCatalogue(body)),
                       state);
    }
    // Read after the loop, so it counts what the registry lists once the same catalogue has been
    // registered in every iteration.
    state.counters["records"] = static_cast<double>(store.Records());
}
BENCHMARK(BM_ReadAndRegisterTheCatalogue)->Unit(benchmark::kMillisecond);

// The main thread's share: the body arrives parsed from the worker pool.
void BM_ReadAndRegisterTheParsedCatalogue(benchmark::State& state) {
    ReadyStore store;
    // Parsed once outside the loop. What this benchmark takes less than the one above is therefore
    // the cost of ParseCatalogue.
    const auto parsed = Infrastructure::PlatformShopService::ParseCatalogue(Catalogue());
    for (auto _ : state) store.Register(Infrastructure::PlatformShopService::ReadProducts(parsed), state);
    state.counters["records"] = static_cast<double>(store.Records());
}
BENCHMARK(BM_ReadAndRegisterTheParsedCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
