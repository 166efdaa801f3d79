#pragma once

#include <exception>
#include <string>
#include <vector>

#include "Metagame/Domain/Services/Dto/Product.h"
#include "Metagame/Domain/Services/Dto/Purchase.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The platform's store. A purchase the store completes stays open there until it is confirmed, so that one
// whose redemption failed is delivered again at the next start.
class ShopIAPService {
public:
    virtual ~ShopIAPService() = default;
    // Starts a store purchase; its failures come on OnPurchaseError.
    virtual void BuyIAP(const std::string& storeProductId) = 0;
    // One request per purchase the store completed, each time the store hands it over (again); a request names
    // its store transaction.
    virtual Rx::Observable<Dto::IAPRequest> OnPurchaseSucceed() const = 0;
    virtual Rx::Observable<std::exception_ptr> OnPurchaseError() const = 0;
    // Registers the catalogue's store products (and readies the store the first time).
    virtual void LoadProducts(const std::vector<Dto::Product>& products) = 0;
    // The backend has credited the purchase: the store may close the request's transaction (and no other).
    virtual void ConfirmPurchase(const Dto::IAPRequest& request) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
