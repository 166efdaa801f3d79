#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Purchases/Domain/Item.h"
#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/Domain/PaymentMethods/PaymentMethod.h"

namespace Korvane::Platform::Purchases::Domain {

using PaymentMethods::ExchangePaymentMethod;
using PaymentMethods::PaymentMethodList;
using PaymentMethods::PaymentMethodPtr;

// A catalogue product of the platform backend, with the ways it can be paid for.
class Product {
public:
    Product(std::string id, std::string title, std::string description, TextList tags, ItemList items,
            PaymentMethodList paymentMethods, std::int32_t weight);

    const std::string& Id() const { return id_; }
    const std::string& Title() const { return title_; }
    const std::string& Description() const { return description_; }
    const TextList& Tags() const { return tags_; }
    // What the buyer receives.
    const ItemList& Items() const { return items_; }
    const PaymentMethodList& PaymentMethods() const { return paymentMethods_; }
    // Passed through from the backend for the caller's use; 0 when the backend gives none.
    std::int32_t Weight() const { return weight_; }

    // The first payment method of that id; PaymentMethodNotSupportedException when none has it.
    PaymentMethodPtr GetPaymentMethod(const std::string& paymentMethodId) const;
    // The store product ids of its store payment methods, in list order, repeats kept.
    std::vector<std::string> GetStoreProductIds() const;
    std::vector<std::shared_ptr<const ExchangePaymentMethod>> GetExchangePaymentMethods() const;

    // Title, description, id, and the item and payment-method lists by identity.
    friend bool operator==(const Product& a, const Product& b);
    std::size_t Hash() const;

private:
    std::string id_;
    std::string title_;
    std::string description_;
    TextList tags_;
    ItemList items_;
    PaymentMethodList paymentMethods_;
    std::int32_t weight_;
};

}  // namespace Korvane::Platform::Purchases::Domain

template <>
struct std::hash<Korvane::Platform::Purchases::Domain::Product> {
    std::size_t operator()(const Korvane::Platform::Purchases::Domain::Product& product) const {
        return product.Hash();
    }
};
