#pragma once

#include <string>

#include "Purchases/Domain/IAPProductRecord.h"
#include "Purchases/Domain/Item.h"

namespace Korvane::Platform::Purchases::Domain {

// What a store purchase is for.
struct PurchaseOrder {
    std::string StoreProductId;
    std::string ProductId;
    std::string PaymentMethodId;
    float Price = 0;
    ItemList Items;

    // The record's store product id and price, its product id and items, its payment method's id.
    static PurchaseOrder From(const IAPProductRecord& record) {
        return {record.GetStoreProductId(), record.GetProductId(), record.GetPaymentMethodId(), record.GetPrice(),
                record.GetItems()};
    }
};

}  // namespace Korvane::Platform::Purchases::Domain
