#pragma once

#include <string>

#include "Purchases/Domain/Item.h"
#include "Purchases/Domain/PaymentMethods/PaymentMethod.h"

namespace Korvane::Platform::Purchases::Domain::PaymentMethods {

// Traded at the backend for other items.
class ExchangePaymentMethod final : public PaymentMethod {
public:
    ExchangePaymentMethod(std::string type, std::string id, ItemList items)
        : PaymentMethod(std::move(type), std::move(id)), items_(std::move(items)) {}

    // What the buyer gives away in the trade.
    const ItemList& GetExchangeItems() const { return items_; }
    const std::string& GetPaymentMethodId() const { return GetId(); }

private:
    ItemList items_;
};

}  // namespace Korvane::Platform::Purchases::Domain::PaymentMethods
