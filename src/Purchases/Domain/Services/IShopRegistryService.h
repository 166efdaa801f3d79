/*
 * Interface through which registered records are stored and later found again. Registration hands
 * over store records first and trade records second; lookups then return either full records for
 * carrying out a purchase or views for listing.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/ExchangeProduct.h"
#include "Purchases/Domain/ExchangeProductRecord.h"
#include "Purchases/Domain/IAPProduct.h"
#include "Purchases/Domain/IAPProductRecord.h"
#include "Purchases/Domain/Purchasable.h"

namespace Korvane::Platform::Purchases::Domain::Services {

// The registry between the catalogue and the buyer: records by barcode. Each stream yields one value.
class IShopRegistryService {
public:
    virtual ~IShopRegistryService() = default;
    // May receive an empty batch, when no product has a store payment method.
    virtual Rx::Observable<Rx::Unit> RegisterIapProducts(std::vector<IAPProductRecord> iapProducts) = 0;
    // One product can bring several records, one for each trade it offers.
    // ProductRegistrationService subscribes to this stream only after the one for store products
    // completes.
    virtual Rx::Observable<Rx::Unit> RegisterExchangeProducts(std::vector<ExchangeProductRecord> exchangeProducts) = 0;
    virtual Rx::Observable<std::vector<PurchasablePtr>> GetPurchasables() = 0;
    virtual Rx::Observable<ExchangeProductRecord> GetExchangeProductRecord(const std::string& barcode) = 0;
    virtual Rx::Observable<IAPProductRecord> GetIapProductRecord(const std::string& barcode) = 0;
    virtual Rx::Observable<std::vector<ExchangeProduct>> GetExchangeProducts() = 0;
    virtual Rx::Observable<std::vector<IAPProduct>> GetIapProducts() = 0;
    // Searches by the store's id, not by barcode, and answers directly instead of through a
    // stream; the Maybe allows for no match.
    virtual Maybe<IAPProductRecord> GetProductByStoreId(const std::string& storeProductId) = 0;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
