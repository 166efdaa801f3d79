/*
 * Interface to the backend's catalogue, trades and purchase confirmations. Because a new
 * subscription sends a new request, callers of the methods that change something should subscribe
 * once for each intended action.
 */
#pragma once

#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Purchases/Domain/InAppPurchasePayload.h"
#include "Purchases/Domain/Product.h"
#include "Purchases/Domain/Restriction.h"
#include "Purchases/Domain/Services/PurchaseResult.h"

namespace Korvane::Platform::Purchases::Domain::Services {

// The platform backend's shop. Each stream is cold and yields one value: every subscription asks again.
class IShopService {
public:
    virtual ~IShopService() = default;
    virtual Rx::Observable<std::vector<Product>> GetProducts() = 0;
    virtual Rx::Observable<std::vector<Product>> GetProductsWith(const std::vector<Restriction>& restrictions) = 0;
    // Yields only a success signal, so ExchangeProcessingService fills in the items from its own
    // order. Subscribing twice asks for the trade twice.
    virtual Rx::Observable<Rx::Unit> Exchange(const std::string& userId, const std::string& productId,
                                              const std::string& paymentMethodId) = 0;
    // Takes the payload by its base type, so each store adapter can pass its own kind of proof.
    virtual Rx::Observable<PurchaseResult> Purchase(const std::string& userId,
                                                    const InAppPurchasePayloadPtr& inAppPurchasePayload) = 0;
};

}  // namespace Korvane::Platform::Purchases::Domain::Services
