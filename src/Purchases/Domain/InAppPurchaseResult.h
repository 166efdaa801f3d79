#pragma once

#include <string>

#include "Purchases/Domain/IAPProductRecord.h"
#include "Purchases/Domain/Item.h"
#include "Purchases/Domain/PurchaseOrder.h"
#include "Purchases/Domain/Services/PurchaseResult.h"

namespace Korvane::Platform::Purchases::Domain {

// What a store purchase came to.
struct InAppPurchaseResult {
    std::string ProductId;
    ItemList Items;
    std::string PaymentMethodId;
    std::string StoreProductId;
    float Price = 0;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    double ConversionRate = 0;

    // Ids and items from the order, the prices and rate from the backend's answer, the currency of the record's
    // localized price.
    static InAppPurchaseResult From(const PurchaseOrder& order, const Services::PurchaseResult& result,
                                    const IAPProductRecord& record);
    // The order at its own price, in "USD" at rate 1.
    static InAppPurchaseResult From(const PurchaseOrder& order);
};

// The double that reads as the float does (0.99f gives 0.99, not 0.9900000095).
double WidenAsWritten(float value);
// The float's shortest decimal text ("0.99", "5", "1e+10").
std::string DecimalText(float value);

}  // namespace Korvane::Platform::Purchases::Domain
