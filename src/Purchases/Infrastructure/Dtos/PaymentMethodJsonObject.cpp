/*
 * Turns one payment method node into a domain object: the type text picks the kind, and the getter
 * for that kind reads its own keys. Reads go through Member, so a missing key and a value of the
 * wrong type fail with different errors. The free helpers are also used by the product reader.
 */
#include "Purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

#include "Platform/Error.h"

namespace Korvane::Json {
// Has to stand before ReadItems, which converts a list of these; a specialization declared after
// its first use is ill-formed.
template <>
struct Describe<Korvane::Platform::Purchases::Domain::Item> {
    using Item = Korvane::Platform::Purchases::Domain::Item;
    static constexpr auto Members = std::make_tuple(Field("Id", &Item::Id), Field("Quantity", &Item::Quantity));
};
}  // namespace Korvane::Json

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

using Domain::PaymentMethods::ExchangePaymentMethod;
using Domain::PaymentMethods::IAPPaymentMethod;

const Json::Node& Member(const Json::Node& object, const std::string& key) {
    auto found = object.find(key);
    if (found == object.end()) throw Json::Errors::ObjectNotFoundException(key);
    // Points into the caller's document, so the reference is good only as long as that document
    // is.
    return *found;
}

std::string RequiredText(const Json::Node& object, const std::string& key) {
    auto text = Read<Maybe<std::string>>(object, key);
    if (!text) throw Json::Errors::InvalidObjectTypeException(key);
    return std::move(text).Value();
}

Domain::ItemList ReadItems(const Json::Node& object, const std::string& key) {
    return Domain::ShareList(Read<std::vector<Domain::Item>>(object, key));
}

Maybe<std::string> PaymentMethodJsonObject::Type() const {
    return Read<Maybe<std::string>>(json_, "type");
}

Maybe<Domain::PaymentMethods::PaymentMethodPtr> PaymentMethodJsonObject::GetPaymentMethod() const {
    // A missing "type" key throws here; only a type that was read and matches neither constant
    // reaches the empty result below.
    const auto type = Type();
    if (type == Maybe<std::string>(StoreType)) return Domain::PaymentMethods::PaymentMethodPtr(GetStorePaymentMethod());
    if (type == Maybe<std::string>(ExchangeType)) {
        return Domain::PaymentMethods::PaymentMethodPtr(GetExchangePaymentMethod());
    }
    return {};
}

std::shared_ptr<const IAPPaymentMethod> PaymentMethodJsonObject::GetStorePaymentMethod() const {
    const auto type = Type();
    // Checked again because this getter can be called without GetPaymentMethod; past this line the
    // type is known to be present, so *type is valid.
    if (type != Maybe<std::string>(StoreType)) throw Korvane::Error("Cant return a store payment method");
    // C++ does not fix the order in which these arguments are read, so with several bad keys the
    // one named in the error may vary.
    return std::make_shared<const IAPPaymentMethod>(*type, RequiredText(json_, "id"),
                                                    RequiredText(json_, "storeProductId"),
                                                    static_cast<float>(Read<double>(json_, "price")));
}

std::shared_ptr<const ExchangePaymentMethod> PaymentMethodJsonObject::GetExchangePaymentMethod() const {
    const auto type = Type();
    if (type != Maybe<std::string>(ExchangeType)) throw Korvane::Error("Cant return a exchange payment method");
    return std::make_shared<const ExchangePaymentMethod>(*type, RequiredText(json_, "id"), ReadItems(json_, "items"));
}

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
