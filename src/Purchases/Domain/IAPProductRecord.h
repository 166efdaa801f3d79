/*
 * Joins a product definition, one store payment method and a store price, and answers each getter
 * from whichever of the three holds the value. Copying a record shares the definition and the
 * method but copies the price texts. The registration service builds such records once a price has
 * arrived, and purchase orders and results are filled from them.
 */
#pragma once

#include <memory>
#include <string>

#include "Purchases/Domain/LocalizedPrice.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"
#include "Purchases/ProductDefinition.h"

namespace Korvane::Platform::Purchases::Domain {

// A product as the registry keeps it for a store purchase: its definition, one store payment method and the
// store's price of that method's store product.
class IAPProductRecord {
public:
    // Both pointers must be non-null, because the getters dereference them unchecked. The
    // registration service keeps to this by skipping products for which it finds no store method.
    IAPProductRecord(std::shared_ptr<const ProductDefinition> definition,
                     std::shared_ptr<const PaymentMethods::IAPPaymentMethod> paymentMethod,
                     LocalizedPrice localizedPrice)
        : definition_(std::move(definition)),
          paymentMethod_(std::move(paymentMethod)),
          localizedPrice_(std::move(localizedPrice)) {}

    const std::string& GetProductId() const { return definition_->GetId(); }
    const std::string& GetStoreProductId() const { return paymentMethod_->GetStoreProductId(); }
    const std::string& GetPaymentMethodId() const { return paymentMethod_->GetId(); }
    // The catalogue price.
    float GetPrice() const { return paymentMethod_->GetPrice(); }
    const std::string& GetProductTitle() const { return definition_->GetTitle(); }
    const std::string& GetProductDescription() const { return definition_->GetDescription(); }
    // Hands on the definition's own list object, so that comparisons by identity still match
    // further along.
    const ItemList& GetItems() const { return definition_->GetItems(); }
    const TextList& GetTags() const { return definition_->GetTags(); }
    // The store's price text.
    const std::string& GetLocalizedPrice() const { return localizedPrice_.Price; }
    // Belongs to the store's price text; GetPrice comes from the payment method and carries no
    // currency of its own.
    const std::string& GetIsoCurrency() const { return localizedPrice_.IsoCurrency; }
    std::int32_t GetWeight() const { return definition_->GetWeight(); }

private:
    std::shared_ptr<const ProductDefinition> definition_;
    std::shared_ptr<const PaymentMethods::IAPPaymentMethod> paymentMethod_;
    LocalizedPrice localizedPrice_;
};

}  // namespace Korvane::Platform::Purchases::Domain
