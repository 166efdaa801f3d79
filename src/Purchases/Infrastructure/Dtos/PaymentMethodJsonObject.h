#pragma once

#include <memory>
#include <string>

#include "Foundation/Json/JsonObject.h"
#include "Platform/Maybe.h"
#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

// Reads one payment method object of the catalogue: "type" always, and the keys its type requires.
class PaymentMethodJsonObject {
public:
    static constexpr const char* EnterpriseTag = "enterprise";
    static constexpr const char* StoreType = "IN_APP_ANDROID";
    static constexpr const char* ExchangeType = "TRADE";

    explicit PaymentMethodJsonObject(Json::JsonObject json) : json_(std::move(json)) {}

    // Absent for a type of no known kind (compared exactly).
    Maybe<Domain::PaymentMethods::PaymentMethodPtr> GetPaymentMethod() const;
    // A plain error for an object of the other kind.
    std::shared_ptr<const Domain::PaymentMethods::IAPPaymentMethod> GetStorePaymentMethod() const;
    std::shared_ptr<const Domain::PaymentMethods::ExchangePaymentMethod> GetExchangePaymentMethod() const;

private:
    Maybe<std::string> Type() const;

    Json::JsonObject json_;
};

// A text member that must be present and a text: the JSON model's missing-key error, or its wrong-type error for
// null or any other kind of value.
std::string RequiredText(const Json::JsonObject& json, const std::string& key);
// The items of a product or a trade: objects with exactly "id" and "quantity".
Domain::ItemList ReadItems(const Json::JsonObject& json, const std::string& key);

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
