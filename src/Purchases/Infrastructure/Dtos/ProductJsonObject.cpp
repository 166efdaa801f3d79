/*
 * Builds one product from its catalogue node, handing each payment method to
 * PaymentMethodJsonObject. A bad key or element anywhere throws and leaves no product at all.
 */
#include "Purchases/Infrastructure/Dtos/ProductJsonObject.h"

#include "Purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

namespace {
// An element of an array that must be an object, as the JSON model's arrays of objects refuse anything else.
const Json::Node& ObjectElement(const Json::Node& element) {
    if (!element.is_object()) throw Json::JsonSerializationException("the element is not an object");
    return element;
}
}  // namespace

Domain::Product ProductJsonObject::GetProduct() const {
    if (!json_.is_object()) throw Json::JsonSerializationException("the element is not an object");
    const Json::Node& array = Member(json_, "paymentMethods");
    if (!array.is_array()) throw Json::Errors::InvalidObjectTypeException("paymentMethods");
    std::vector<Domain::PaymentMethods::PaymentMethodPtr> methods;
    methods.reserve(array.size());
    for (const auto& element : array) {
        // The result can be shorter than the array, even empty, and keeps its order: types
        // "TRADE", "X", "TRADE" give two methods.
        if (auto method = PaymentMethodJsonObject(ObjectElement(element)).GetPaymentMethod()) {
            methods.push_back(std::move(*method));
        }
    }
    // Read into locals one statement at a time, which fixes the key that is reported first; as
    // constructor arguments their order would be open.
    auto id = RequiredText(json_, "id");
    auto title = RequiredText(json_, "name");
    auto description = RequiredText(json_, "description");
    auto tags = Domain::ShareList(Read<std::vector<std::string>>(json_, "tags"));
    auto items = ReadItems(json_, "items");
    // The low 32 bits, as the JSON model reads an int.
    const auto weight = json_.contains("weight")
                            ? static_cast<std::int32_t>(static_cast<std::uint32_t>(Read<std::int64_t>(json_, "weight")))
                            : 0;
    // The weight has wrapped by now: 4294967297 in the document arrives as 1, and 2147483648 as
    // -2147483648.
    return Domain::Product(std::move(id), std::move(title), std::move(description), std::move(tags), std::move(items),
                           Domain::ShareList(std::move(methods)), weight);
}

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
