#include "Purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

#include "Foundation/Json/JsonArray.h"
#include "Platform/Error.h"

namespace Korvane::Json {
template <>
struct Describe<Korvane::Platform::Purchases::Domain::Item> {
    using Item = Korvane::Platform::Purchases::Domain::Item;
    static constexpr auto Members = std::make_tuple(Field("Id", &Item::Id), Field("Quantity", &Item::Quantity));
};
}  // namespace Korvane::Json

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

using Domain::PaymentMethods::ExchangePaymentMethod;
using Domain::PaymentMethods::IAPPaymentMethod;

std::string RequiredText(const Json::JsonObject& json, const std::string& key) {
    auto text = json.GetString(key);
    if (!text) throw Json::Errors::InvalidObjectTypeException(key);
    return std::move(text).Value();
}

Domain::ItemList ReadItems(const Json::JsonObject& json, const std::string& key) {
    return Domain::ShareList(json.GetObject<std::vector<Domain::Item>>(key));
}

Maybe<std::string> PaymentMethodJsonObject::Type() const {
    return json_.GetString("type");
}

Maybe<Domain::PaymentMethods::PaymentMethodPtr> PaymentMethodJsonObject::GetPaymentMethod() const {
    const auto type = Type();
    if (type == Maybe<std::string>(StoreType)) return Domain::PaymentMethods::PaymentMethodPtr(GetStorePaymentMethod());
    if (type == Maybe<std::string>(ExchangeType)) {
        return Domain::PaymentMethods::PaymentMethodPtr(GetExchangePaymentMethod());
    }
    return {};
}

std::shared_ptr<const IAPPaymentMethod> PaymentMethodJsonObject::GetStorePaymentMethod() const {
    const auto type = Type();
    if (type != Maybe<std::string>(StoreType)) throw Korvane::Error("Cant return a store payment method");
    return std::make_shared<const IAPPaymentMethod>(*type, RequiredText(json_, "id"),
                                                    RequiredText(json_, "storeProductId"), json_.GetFloat("price"));
}

std::shared_ptr<const ExchangePaymentMethod> PaymentMethodJsonObject::GetExchangePaymentMethod() const {
    const auto type = Type();
    if (type != Maybe<std::string>(ExchangeType)) throw Korvane::Error("Cant return a exchange payment method");
    return std::make_shared<const ExchangePaymentMethod>(*type, RequiredText(json_, "id"), ReadItems(json_, "items"));
}

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
