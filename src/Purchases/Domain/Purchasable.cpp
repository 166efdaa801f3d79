/*
 * Defines equality and hashing for both kinds of view. Each Equals first casts the other object to
 * its own type, so a trade never equals a store product. Trades build on the shared base fields,
 * while store products pick their own narrower set.
 */
#include "Purchases/Domain/Purchasable.h"

#include "Purchases/Domain/ExchangeProduct.h"
#include "Purchases/Domain/Hashing.h"
#include "Purchases/Domain/IAPProduct.h"

namespace Korvane::Platform::Purchases::Domain {

// Tags and items are shared pointers, so this asks for the same list objects, not for equal
// contents.
bool Purchasable::SameBase(const Purchasable& other) const {
    return barCode_ == other.barCode_ && id_ == other.id_ && title_ == other.title_ &&
           description_ == other.description_ && tags_ == other.tags_ && items_ == other.items_ &&
           weight_ == other.weight_;
}

std::size_t Purchasable::BaseHash() const {
    return HashOf(barCode_, id_, title_, description_, tags_, items_, weight_);
}

bool ExchangeProduct::Equals(const Purchasable& other) const {
    const auto* exchange = dynamic_cast<const ExchangeProduct*>(&other);
    return exchange && SameBase(other) && exchangeItems_ == exchange->exchangeItems_;
}

std::size_t ExchangeProduct::Hash() const {
    // Folds the base hash in as one more value, mirroring the SameBase call in Equals.
    return HashOf(BaseHash(), exchangeItems_);
}

// Doesn't use SameBase, which would also compare barcode and weight: two views with barcodes "a"
// and "b" that otherwise match are equal.
bool IAPProduct::Equals(const Purchasable& other) const {
    const auto* store = dynamic_cast<const IAPProduct*>(&other);
    return store && Id() == store->Id() && Title() == store->Title() && Description() == store->Description() &&
           Tags() == store->Tags() && Items() == store->Items() && storeProductId_ == store->storeProductId_ &&
           priceLocalized_ == store->priceLocalized_;
}

std::size_t IAPProduct::Hash() const {
    // Leaves out barcode, weight and catalogue price as Equals does; including one could give
    // equal products different hashes.
    return HashOf(Id(), Title(), Description(), Tags(), Items(), storeProductId_, priceLocalized_);
}

}  // namespace Korvane::Platform::Purchases::Domain
