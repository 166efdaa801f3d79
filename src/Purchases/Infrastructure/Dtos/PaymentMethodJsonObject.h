#pragma once

#include <memory>
#include <string>

#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"
#include "Purchases/Domain/PaymentMethods/ExchangePaymentMethod.h"
#include "Purchases/Domain/PaymentMethods/IAPPaymentMethod.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

// Reads one payment method object of the catalogue: "type" always, and the keys its type requires. It reads the
// parsed document in place, with the JSON model's conversions and errors (a missing key, a value of another type).
class PaymentMethodJsonObject {
public:
    static constexpr const char* EnterpriseTag = "enterprise";
    static constexpr const char* StoreType = "IN_APP_ANDROID";
    static constexpr const char* ExchangeType = "TRADE";

    // The object must outlive the reader.
    explicit PaymentMethodJsonObject(const Json::Node& json) : json_(json) {}
    explicit PaymentMethodJsonObject(Json::Node&&) = delete;

    // Absent for a type of no known kind (compared exactly).
    Maybe<Domain::PaymentMethods::PaymentMethodPtr> GetPaymentMethod() const;
    // A plain error for an object of the other kind.
    std::shared_ptr<const Domain::PaymentMethods::IAPPaymentMethod> GetStorePaymentMethod() const;
    std::shared_ptr<const Domain::PaymentMethods::ExchangePaymentMethod> GetExchangePaymentMethod() const;

private:
    Maybe<std::string> Type() const;

    const Json::Node& json_;
};

// The member's value: ObjectNotFoundException when the object has none.
const Json::Node& Member(const Json::Node& object, const std::string& key);
// The member read as a T: InvalidObjectTypeException when it does not convert (records strictly, refusing members
// they do not have).
template <class T>
T Read(const Json::Node& object, const std::string& key) {
    const Json::Node& value = Member(object, key);
    try {
        return Json::FromNode<T>(value, Json::ObjectSettings);
    } catch (const Json::JsonSerializationException&) {
        throw Json::Errors::InvalidObjectTypeException(key);
    }
}
// A text member that must be a text: null is a wrong type too.
std::string RequiredText(const Json::Node& object, const std::string& key);
// The items of a product or a trade: objects with exactly "id" and "quantity".
Domain::ItemList ReadItems(const Json::Node& object, const std::string& key);

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
