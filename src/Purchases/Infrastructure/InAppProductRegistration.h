#pragma once

#include <string>

namespace Korvane::Platform::Purchases::Infrastructure {

enum class ProductType { CONSUMABLE = 0 };

// A store product id as it is handed to a store adapter for registration.
class InAppProductRegistration {
public:
    static InAppProductRegistration AsConsumableProduct(std::string storeProductId) {
        return InAppProductRegistration(std::move(storeProductId), ProductType::CONSUMABLE);
    }
    const std::string& GetProductId() const { return productId_; }
    bool IsConsumable() const { return productType_ == ProductType::CONSUMABLE; }

private:
    InAppProductRegistration(std::string productId, ProductType productType)
        : productId_(std::move(productId)), productType_(productType) {}

    std::string productId_;
    ProductType productType_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure
