#pragma once

#include <string>

#include "Purchases/Domain/Item.h"

namespace Korvane::Platform::Purchases::Domain {

// What a trade is for: the goods received, the items given, the product and the exchange payment method.
class ExchangeOrder {
public:
    ExchangeOrder(ItemList items, ItemList exchangeItems, std::string productId, std::string paymentMethodId)
        : items_(std::move(items)),
          exchangeItems_(std::move(exchangeItems)),
          productId_(std::move(productId)),
          paymentMethodId_(std::move(paymentMethodId)) {}

    const ItemList& GetItems() const { return items_; }
    const ItemList& GetExchangeItems() const { return exchangeItems_; }
    const std::string& GetProductId() const { return productId_; }
    // The payment method's id.
    const std::string& GetPaymentMethod() const { return paymentMethodId_; }

private:
    ItemList items_;
    ItemList exchangeItems_;
    std::string productId_;
    std::string paymentMethodId_;
};

}  // namespace Korvane::Platform::Purchases::Domain
