/*
 * Adds the items a trade costs to the common product data, and makes the product usable as a key
 * in hashed containers. Equality and hashing are declared here as overrides, and the std::hash
 * specialization forwards to Hash.
 */
#pragma once

#include <string>

#include "Purchases/Domain/Purchasable.h"

namespace Korvane::Platform::Purchases::Domain {

// A product traded at the backend for other items.
class ExchangeProduct final : public Purchasable {
public:
    ExchangeProduct(std::string barCode, std::string id, std::string title, std::string description, TextList tags,
                    ItemList items, std::int32_t weight, ItemList exchangeItems)
        : Purchasable(std::move(barCode), std::move(id), std::move(title), std::move(description), std::move(tags),
                      std::move(items), weight),
          exchangeItems_(std::move(exchangeItems)) {}

    // What the trade costs.
    const ItemList& ExchangeItems() const { return exchangeItems_; }
    const std::string& GetProductId() const { return Id(); }

    bool Equals(const Purchasable& other) const override;
    // Products that Equals finds equal must have the same hash, so change the two together.
    std::size_t Hash() const override;

private:
    ItemList exchangeItems_;
};

}  // namespace Korvane::Platform::Purchases::Domain

// Stands outside the library's namespace because a std template has to be specialized from a
// namespace enclosing std.
template <>
struct std::hash<Korvane::Platform::Purchases::Domain::ExchangeProduct> {
    std::size_t operator()(const Korvane::Platform::Purchases::Domain::ExchangeProduct& product) const {
        return product.Hash();
    }
};
