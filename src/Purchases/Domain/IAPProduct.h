/*
 * An immutable-looking view of a store product: it adds a store product id, a numeric price and a
 * price text to the fields kept by Purchasable, and has no setters. The accessors hand out
 * references into the object, so a caller must copy a text that has to outlive it. Equals, Hash
 * and the std::hash specialization work as a set, which lets the type serve as a key in unordered
 * containers.
 */
#pragma once

#include <string>

#include "Purchases/Domain/Purchasable.h"

namespace Korvane::Platform::Purchases::Domain {

// A product bought in the platform's store. Its equality leaves out the barcode, the weight and the catalogue
// price.
class IAPProduct final : public Purchasable {
public:
    IAPProduct(std::string barCode, std::string id, std::string title, std::string description, TextList tags,
               ItemList items, std::int32_t weight, std::string storeProductId, float price, std::string priceLocalized)
        : Purchasable(std::move(barCode), std::move(id), std::move(title), std::move(description), std::move(tags),
                      std::move(items), weight),
          storeProductId_(std::move(storeProductId)),
          price_(price),
          priceLocalized_(std::move(priceLocalized)) {}

    const std::string& StoreProductId() const { return storeProductId_; }
    // The catalogue price.
    float Price() const { return price_; }
    // The store's price text.
    const std::string& PriceLocalized() const { return priceLocalized_; }
    const std::string& GetProductId() const { return Id(); }
    float GetPrice() const { return price_; }
    const std::string& GetStoreProductId() const { return storeProductId_; }

    // Must cover the same fields as Hash, since equal products with different hashes would be
    // missed in an unordered container.
    bool Equals(const Purchasable& other) const override;
    std::size_t Hash() const override;

private:
    std::string storeProductId_;
    // Views that differ only here, say 0.99 against 1.99, still compare equal.
    float price_;
    std::string priceLocalized_;
};

}  // namespace Korvane::Platform::Purchases::Domain

// The standard containers pick a hash by the exact key type, so the derived class needs its own
// specialization.
template <>
struct std::hash<Korvane::Platform::Purchases::Domain::IAPProduct> {
    std::size_t operator()(const Korvane::Platform::Purchases::Domain::IAPProduct& product) const {
        return product.Hash();
    }
};
