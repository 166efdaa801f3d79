#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/Product.h"
#include "Purchases/Domain/Services/IInAppPurchaseService.h"
#include "Purchases/Domain/Services/IPriceLocalizationService.h"
#include "Purchases/Domain/Services/IShopRegistryService.h"

namespace Korvane::Platform::Purchases::Domain::Services {

// Makes a fetched catalogue purchasable: registers its store product ids with the store adapter, waits until the
// adapter is ready, then fills the registry with one record per product that has a store payment method (priced
// by the store) and one per exchange payment method. The records of one product share its definition.
class ProductRegistrationService {
public:
    ProductRegistrationService(std::shared_ptr<IInAppPurchaseService> inAppPurchaseService,
                               std::shared_ptr<IShopRegistryService> shopRegistryService,
                               std::shared_ptr<IPriceLocalizationService> priceLocalizationService);

    // Cold: one unit once the registry is filled. A store product id the store does not list fails it, and the
    // registry keeps what it held.
    Rx::Observable<Rx::Unit> Execute(const std::string& userId, const std::vector<Product>& products) const;

private:
    std::shared_ptr<IInAppPurchaseService> inAppPurchaseService_;
    std::shared_ptr<IShopRegistryService> shopRegistryService_;
    std::shared_ptr<IPriceLocalizationService> priceLocalizationService_;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
