#pragma once

#include <memory>
#include <string>

#include "Purchases/Actions/Actions.h"
#include "Purchases/Domain/InAppPurchaseResult.h"
#include "Purchases/Domain/Services/IInAppPurchaseService.h"
#include "Purchases/Domain/Services/IShopRegistryService.h"

namespace Korvane::Platform::Purchases::Actions {

// Buys a registered store product by barcode: in the store, confirmed at the backend.
class Purchase {
public:
    Purchase() = default;
    Purchase(std::shared_ptr<Domain::Services::IShopRegistryService> registry,
             std::shared_ptr<Domain::Services::IInAppPurchaseService> purchaseService)
        : registry_(std::move(registry)), purchaseService_(std::move(purchaseService)) {}
    virtual ~Purchase() = default;

    // ProductNotFoundException for a barcode the registry does not hold.
    virtual Rx::Observable<Domain::InAppPurchaseResult> Execute(const std::string& userId, const std::string& barcode);

private:
    std::shared_ptr<Domain::Services::IShopRegistryService> registry_;
    std::shared_ptr<Domain::Services::IInAppPurchaseService> purchaseService_;
};

}  // namespace Korvane::Platform::Purchases::Actions
