#pragma once

#include <string>

#include "Purchases/Domain/PaymentMethods/PaymentMethod.h"

namespace Korvane::Platform::Purchases::Domain::PaymentMethods {

// Bought in the platform's store with real money.
class IAPPaymentMethod final : public PaymentMethod {
public:
    IAPPaymentMethod(std::string type, std::string id, std::string storeProductId, float price)
        : PaymentMethod(std::move(type), std::move(id)), storeProductId_(std::move(storeProductId)), price_(price) {}

    // The product's id in the platform store.
    const std::string& GetStoreProductId() const { return storeProductId_; }
    // The catalogue price as the backend gives it.
    float GetPrice() const { return price_; }

private:
    std::string storeProductId_;
    float price_;
};

}  // namespace Korvane::Platform::Purchases::Domain::PaymentMethods
