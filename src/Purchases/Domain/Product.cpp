/*
 * Looks up and filters a product's payment methods and defines its equality and hash. The methods
 * sit in one list under their base type, so the filters sort them by a dynamic cast. An absent
 * list acts as an empty one, and the methods returned are shared with the product, not copied.
 */
#include "Purchases/Domain/Product.h"

#include "Purchases/Domain/Errors/Errors.h"
#include "Purchases/Domain/Hashing.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"

namespace Korvane::Platform::Purchases::Domain {

Product::Product(std::string id, std::string title, std::string description, TextList tags, ItemList items,
                 PaymentMethodList paymentMethods, std::int32_t weight)
    : id_(std::move(id)),
      title_(std::move(title)),
      description_(std::move(description)),
      tags_(std::move(tags)),
      items_(std::move(items)),
      paymentMethods_(std::move(paymentMethods)),
      weight_(weight) {}

// Scans in list order, so an earlier method hides a later one with the same id. With an absent or
// empty list every id ends in the exception. List entries must be non-null.
PaymentMethodPtr Product::GetPaymentMethod(const std::string& paymentMethodId) const {
    for (const auto& method : Elements(paymentMethods_)) {
        if (method->GetId() == paymentMethodId) return method;
    }
    throw Errors::PaymentMethodNotSupportedException(paymentMethodId);
}

std::vector<std::string> Product::GetStoreProductIds() const {
    std::vector<std::string> ids;
    for (const auto& method : Elements(paymentMethods_)) {
        // The cast gives null for a method of another kind, which is how trades are left out here.
        if (auto store = std::dynamic_pointer_cast<const PaymentMethods::IAPPaymentMethod>(method)) {
            ids.push_back(store->GetStoreProductId());
        }
    }
    return ids;
}

std::vector<std::shared_ptr<const ExchangePaymentMethod>> Product::GetExchangePaymentMethods() const {
    std::vector<std::shared_ptr<const ExchangePaymentMethod>> methods;
    for (const auto& method : Elements(paymentMethods_)) {
        if (auto exchange = std::dynamic_pointer_cast<const PaymentMethods::ExchangePaymentMethod>(method)) {
            methods.push_back(std::move(exchange));
        }
    }
    return methods;
}

// The two lists are compared as pointers: products built separately from the same data are
// unequal, even when their items match one by one. Differences in tags or weight don't count.
bool operator==(const Product& a, const Product& b) {
    return a.title_ == b.title_ && a.description_ == b.description_ && a.id_ == b.id_ && a.items_ == b.items_ &&
           a.paymentMethods_ == b.paymentMethods_;
}

std::size_t Product::Hash() const {
    // Takes the same five fields as operator==, with the lists hashed by address. A field added
    // here but not there would give equal products different hashes.
    return HashOf(title_, description_, id_, items_, paymentMethods_);
}

}  // namespace Korvane::Platform::Purchases::Domain
