#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Authentication/Platform/PlatformServices.h"
#include "Purchases/Actions/Exchange.h"
#include "Purchases/Actions/GetExchangeProducts.h"
#include "Purchases/Actions/GetIAPProducts.h"
#include "Purchases/Actions/GetProducts.h"
#include "Purchases/Actions/InitializePurchases.h"
#include "Purchases/Actions/Purchase.h"
#include "Purchases/Domain/Services/ExchangeProcessingService.h"
#include "Purchases/Domain/Services/ProductRegistrationService.h"
#include "Purchases/Infrastructure/InMemoryRegistry.h"
#include "Purchases/Infrastructure/PlatformInAppPurchaseService.h"
#include "Purchases/Infrastructure/PlatformShopService.h"

namespace Korvane::Platform::Purchases {

// The store-purchase library's entry point, over the platform services object: sets the library up for a user
// (the catalogue fetched, registered with the store, the registry filled), lists what can be bought, buys a store
// product and trades an exchange product by barcode. Its collaborators are made on first use, one of each; the
// engine store adapter is its purchase service and its price service. Nothing is caught: every error reaches the
// caller's stream. Main thread only.
class PurchaseService {
public:
    // Copies the platform API's base URL, the game id and the web client.
    explicit PurchaseService(const PlatformServices& platformServices);

    // A new action per call, executed.
    Rx::Observable<std::vector<Domain::PurchasablePtr>> GetAllProducts();
    Rx::Observable<Rx::Unit> InitializePurchases(const std::string& userId);
    Rx::Observable<Rx::Unit> InitializePurchases(const std::string& userId,
                                                 const std::vector<Domain::Restriction>& restrictions);
    Rx::Observable<Domain::InAppPurchaseResult> Purchase(const std::string& userId, const std::string& barcode);
    Rx::Observable<Domain::ExchangeResult> Exchange(const std::string& userId, const std::string& barcode);

    // The actions the facade keeps.
    std::shared_ptr<Actions::InitializePurchases> InitializePurchases();
    std::shared_ptr<Actions::Purchase> Purchase();
    std::shared_ptr<Actions::Exchange> Exchange();
    std::shared_ptr<Actions::GetProducts> GetProducts();
    std::shared_ptr<Actions::GetExchangeProducts> GetExchangeProducts();
    std::shared_ptr<Actions::GetIAPProducts> GetIapProducts();

    const std::string& ApiUrl() const { return apiUrl_; }
    const std::string& GameId() const { return gameId_; }

private:
    std::shared_ptr<Infrastructure::InMemoryRegistry> Registry();
    std::shared_ptr<Infrastructure::PlatformShopService> ShopService();
    std::shared_ptr<Infrastructure::PlatformInAppPurchaseService> StoreAdapter();
    std::shared_ptr<Domain::Services::ProductRegistrationService> Registration();
    std::shared_ptr<Domain::Services::ExchangeProcessingService> ExchangeProcessing();

    std::string apiUrl_;
    std::string gameId_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;

    std::shared_ptr<Infrastructure::InMemoryRegistry> registry_;
    std::shared_ptr<Infrastructure::PlatformShopService> shopService_;
    std::shared_ptr<Infrastructure::PlatformInAppPurchaseService> storeAdapter_;
    std::shared_ptr<Domain::Services::ProductRegistrationService> registration_;
    std::shared_ptr<Domain::Services::ExchangeProcessingService> exchangeProcessing_;
    std::shared_ptr<Actions::InitializePurchases> initializePurchases_;
    std::shared_ptr<Actions::Purchase> purchase_;
    std::shared_ptr<Actions::Exchange> exchange_;
    std::shared_ptr<Actions::GetProducts> getProducts_;
    std::shared_ptr<Actions::GetExchangeProducts> getExchangeProducts_;
    std::shared_ptr<Actions::GetIAPProducts> getIapProducts_;
};

// The one facade of the process.
namespace PlatformServicesExtensions {
// The first call makes the facade from the object given; every later call returns that facade, whatever object
// it is given.
std::shared_ptr<PurchaseService> Purchases(const PlatformServices& platformServices);
}  // namespace PlatformServicesExtensions

}  // namespace Korvane::Platform::Purchases
