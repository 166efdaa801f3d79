#pragma once

#include <memory>
#include <string>

#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/ProductDefinition.h"

namespace Korvane::Platform::Purchases::Domain {

// A product as the registry keeps it for one trade: its definition and one exchange payment method.
class ExchangeProductRecord {
public:
    ExchangeProductRecord(std::shared_ptr<const ProductDefinition> definition,
                          std::shared_ptr<const PaymentMethods::ExchangePaymentMethod> paymentMethod)
        : definition_(std::move(definition)), paymentMethod_(std::move(paymentMethod)) {}

    const std::string& GetProductId() const { return definition_->GetId(); }
    const std::string& GetPaymentMethodId() const { return paymentMethod_->GetId(); }
    // What the buyer receives.
    const ItemList& GetItems() const { return definition_->GetItems(); }
    // What the buyer gives away.
    const ItemList& GetExchangeItems() const { return paymentMethod_->GetExchangeItems(); }
    const std::string& GetProductTitle() const { return definition_->GetTitle(); }
    const std::string& GetProductDescription() const { return definition_->GetDescription(); }
    const TextList& GetTags() const { return definition_->GetTags(); }
    std::int32_t GetWeight() const { return definition_->GetWeight(); }

private:
    std::shared_ptr<const ProductDefinition> definition_;
    std::shared_ptr<const PaymentMethods::ExchangePaymentMethod> paymentMethod_;
};

}  // namespace Korvane::Platform::Purchases::Domain
