/*
 * Wires the purchase library together and turns each facade call into an action run over shared
 * collaborators. Every collaborator and kept action has a slot that Lazily fills on first request,
 * and making one requests those it depends on. The chain runs from Registration to StoreAdapter to
 * ShopService and Registry, without a cycle. Calls that take arguments, and GetAllProducts, build
 * a fresh action each time, yet work on the same registry and services as the kept actions.
 */
#include "Purchases/PurchaseService.h"

namespace Korvane::Platform::Purchases {

namespace {
// Made on first use and kept.
template <class T, class F>
const std::shared_ptr<T>& Lazily(std::shared_ptr<T>& slot, F make) {
    // The slot is assigned only after make returns, so a make that throws leaves it empty and the
    // next call tries again. A make that asked for its own slot would recurse without end, so new
    // dependencies must keep the chain free of cycles.
    if (!slot) slot = make();
    return slot;
}
}  // namespace

// Nothing refers back to the platform services object afterwards, so it need not outlive the
// facade.
PurchaseService::PurchaseService(const PlatformServices& platformServices)
    : apiUrl_(platformServices.ApiUrl()),
      gameId_(platformServices.GameId()),
      webClient_(platformServices.WebClient()) {}

// ---- collaborators ----------------------------------------------------------------------------------------

std::shared_ptr<Infrastructure::InMemoryRegistry> PurchaseService::Registry() {
    return Lazily(registry_, [] { return std::make_shared<Infrastructure::InMemoryRegistry>(); });
}

std::shared_ptr<Infrastructure::PlatformShopService> PurchaseService::ShopService() {
    // No scheduler: catalogue replies are parsed on the worker pool.
    return Lazily(shopService_, [this] {
        return std::make_shared<Infrastructure::PlatformShopService>(apiUrl_, gameId_, webClient_);
    });
}

std::shared_ptr<Infrastructure::PlatformInAppPurchaseService> PurchaseService::StoreAdapter() {
    return Lazily(storeAdapter_, [this] {
        // Both come from their slots, so the adapter looks products up in the same registry that
        // the actions read.
        return std::make_shared<Infrastructure::PlatformInAppPurchaseService>(ShopService(), Registry());
    });
}

std::shared_ptr<Domain::Services::ProductRegistrationService> PurchaseService::Registration() {
    return Lazily(registration_, [this] {
        // The adapter fills two roles here. Whichever argument is evaluated first makes it, and
        // the other call gets the same object from the slot.
        return std::make_shared<Domain::Services::ProductRegistrationService>(StoreAdapter(), Registry(),
                                                                              StoreAdapter());
    });
}

std::shared_ptr<Domain::Services::ExchangeProcessingService> PurchaseService::ExchangeProcessing() {
    return Lazily(exchangeProcessing_,
                  [this] { return std::make_shared<Domain::Services::ExchangeProcessingService>(ShopService()); });
}

// ---- one action per call ----------------------------------------------------------------------------------

Rx::Observable<std::vector<Domain::PurchasablePtr>> PurchaseService::GetAllProducts() {
    // The action is a temporary, destroyed when this statement ends, while the returned stream
    // lives on; what Execute returns therefore must not depend on the action object. The same
    // holds for the other per-call methods below.
    return Actions::GetProducts(Registry()).Execute();
}

Rx::Observable<Rx::Unit> PurchaseService::InitializePurchases(const std::string& userId) {
    return Actions::InitializePurchases(ShopService(), Registration()).Execute(userId);
}

Rx::Observable<Rx::Unit> PurchaseService::InitializePurchases(const std::string& userId,
                                                              const std::vector<Domain::Restriction>& restrictions) {
    // Restrictions need their own action type, and no slot keeps one: the action returned by
    // InitializePurchases() without arguments is the unrestricted kind.
    return Actions::InitializePurchasesWithRestrictions(ShopService(), Registration()).Execute(userId, restrictions);
}

Rx::Observable<Domain::InAppPurchaseResult> PurchaseService::Purchase(const std::string& userId,
                                                                      const std::string& barcode) {
    return Actions::Purchase(Registry(), StoreAdapter()).Execute(userId, barcode);
}

Rx::Observable<Domain::ExchangeResult> PurchaseService::Exchange(const std::string& userId,
                                                                 const std::string& barcode) {
    return Actions::Exchange(Registry(), ExchangeProcessing()).Execute(userId, barcode);
}

// ---- the kept actions -------------------------------------------------------------------------------------

std::shared_ptr<Actions::InitializePurchases> PurchaseService::InitializePurchases() {
    // The overload without arguments hands out the action itself, and the caller executes it.
    // Repeated calls return the same object, as with the other kept actions.
    return Lazily(initializePurchases_,
                  [this] { return std::make_shared<Actions::InitializePurchases>(ShopService(), Registration()); });
}

std::shared_ptr<Actions::Purchase> PurchaseService::Purchase() {
    return Lazily(purchase_, [this] { return std::make_shared<Actions::Purchase>(Registry(), StoreAdapter()); });
}

std::shared_ptr<Actions::Exchange> PurchaseService::Exchange() {
    return Lazily(exchange_, [this] { return std::make_shared<Actions::Exchange>(Registry(), ExchangeProcessing()); });
}

std::shared_ptr<Actions::GetProducts> PurchaseService::GetProducts() {
    return Lazily(getProducts_, [this] { return std::make_shared<Actions::GetProducts>(Registry()); });
}

std::shared_ptr<Actions::GetExchangeProducts> PurchaseService::GetExchangeProducts() {
    return Lazily(getExchangeProducts_, [this] { return std::make_shared<Actions::GetExchangeProducts>(Registry()); });
}

std::shared_ptr<Actions::GetIAPProducts> PurchaseService::GetIapProducts() {
    return Lazily(getIapProducts_, [this] { return std::make_shared<Actions::GetIAPProducts>(Registry()); });
}

std::shared_ptr<PurchaseService> PlatformServicesExtensions::Purchases(const PlatformServices& platformServices) {
    // Static, so the facade and everything it has made last until the process ends, whatever
    // callers do with their own pointers.
    static std::shared_ptr<PurchaseService> facade;
    if (!facade) facade = std::make_shared<PurchaseService>(platformServices);
    return facade;
}

}  // namespace Korvane::Platform::Purchases
