#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "Platform/Error.h"
#include "Purchases/Domain/PaymentMethods/PaymentMethod.h"

// The library's errors. Most carry no message of their own: the class is what a caller tells them apart by.
namespace Korvane::Platform::Purchases::Domain::Errors {

namespace detail {
// A class name as a template argument.
template <std::size_t N>
struct ClassName {
    constexpr ClassName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};
// An error whose class says it all; each name makes a class of its own.
template <ClassName Name>
class Unworded final : public Korvane::Error {
public:
    Unworded() = default;
    std::string_view TypeName() const override { return Name.value; }
};
}  // namespace detail

// The backend refused a purchase or a trade for want of funds (400, or 605 on a trade).
using InsufficientFoundsException = detail::Unworded<"InsufficientFoundsException">;
// The backend answered 601.
using UnexpectedPurchaseException = detail::Unworded<"UnexpectedPurchaseException">;
// The backend had confirmed that transaction before (604).
using PurchaseAlreadyProcessedException = detail::Unworded<"PurchaseAlreadyProcessedException">;
// A purchase was asked while the store adapter is not idle.
using TransactionInProgressException = detail::Unworded<"TransactionInProgressException">;
// The buyer cancelled the payment in the second store's flow.
using PurchaseCanceledException = detail::Unworded<"PurchaseCanceledException">;
// For callers; the library never raises these two.
using CannotLocalizePriceException = detail::Unworded<"CannotLocalizePriceException">;
using TransactionInvalidStateException = detail::Unworded<"TransactionInvalidStateException">;

// A barcode the registry does not hold, or the backend's 602.
class ProductNotFoundException final : public Korvane::Error {
public:
    ProductNotFoundException() = default;
    explicit ProductNotFoundException(const std::string& productId)
        : Korvane::Error("Product: " + productId + " was not found.") {}
    std::string_view TypeName() const override { return "ProductNotFoundException"; }
};

class PaymentMethodNotSupportedException final : public Korvane::Error {
public:
    // `text` is the payment method's id, or its type.
    explicit PaymentMethodNotSupportedException(const std::string& text)
        : Korvane::Error("PaymentMethod: " + text + " not found.") {}
    explicit PaymentMethodNotSupportedException(const PaymentMethods::PaymentMethod& method)
        : PaymentMethodNotSupportedException(method.GetType()) {}
    std::string_view TypeName() const override { return "PaymentMethodNotSupportedException"; }
};

// The backend found the purchase's receipt invalid (603). `StoreProductId` holds the proof's catalogue product
// id, `Price` the proof's price as decimal text.
class InvalidPurchaseReceiptException final : public Korvane::Error {
public:
    InvalidPurchaseReceiptException(std::string storeProductId, std::string price)
        : storeProductId_(std::move(storeProductId)), price_(std::move(price)) {}
    std::string_view TypeName() const override { return "InvalidPurchaseReceiptException"; }
    const std::string& StoreProductId() const { return storeProductId_; }
    const std::string& Price() const { return price_; }

private:
    std::string storeProductId_;
    std::string price_;
};

// A purchase proof of no known kind.
class InvalidPayloadException final : public Korvane::Error {
public:
    InvalidPayloadException() : Korvane::Error("Payload is not supported") {}
    std::string_view TypeName() const override { return "InvalidPayloadException"; }
};

// The store refused to initialise.
class PurchasesInitializationException final : public Korvane::Error {
public:
    explicit PurchasesInitializationException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "PurchasesInitializationException"; }
};

// A localized price asked for a store product id that the store does not list.
class IAPProductIdNotRegisteredException final : public Korvane::Error {
public:
    explicit IAPProductIdNotRegisteredException(const std::string& storeProductId)
        : Korvane::Error("Store product id " + storeProductId + " is not registered ") {}
    std::string_view TypeName() const override { return "IAPProductIdNotRegisteredException"; }
};

}  // namespace Korvane::Platform::Purchases::Domain::Errors
