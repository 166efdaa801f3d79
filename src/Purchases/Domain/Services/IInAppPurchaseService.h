#pragma once

#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/PurchaseOrder.h"
#include "Purchases/Domain/Services/PurchaseResult.h"
#include "Purchases/Infrastructure/InAppProductRegistration.h"

namespace Korvane::Platform::Purchases::Domain::Services {

// A store adapter: registers store products, buys one at a time and has each purchase confirmed at the backend.
class IInAppPurchaseService {
public:
    virtual ~IInAppPurchaseService() = default;
    // Hot: one unit each time the adapter reports itself ready; fails when the store refuses to initialise.
    virtual Rx::Observable<Rx::Unit> OnPurchaseInitialized() = 0;
    virtual Rx::Observable<PurchaseResult> Purchase(const std::string& userId, const PurchaseOrder& purchaseOrder) = 0;
    virtual Rx::Observable<Rx::Unit> RegisterProducts(
        const std::string& userId, const std::vector<Infrastructure::InAppProductRegistration>& products) = 0;
    // Closes the store's pending transaction of the product.
    virtual void CompletePurchase(const std::string& productId) = 0;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
