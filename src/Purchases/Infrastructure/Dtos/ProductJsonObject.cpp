#include "Purchases/Infrastructure/Dtos/ProductJsonObject.h"

#include "Foundation/Json/JsonArray.h"
#include "Purchases/Infrastructure/Dtos/PaymentMethodJsonObject.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

Domain::Product ProductJsonObject::GetProduct() const {
    std::vector<Domain::PaymentMethods::PaymentMethodPtr> methods;
    const auto array = json_.GetJsonArray<Json::JsonObject>("paymentMethods");
    const std::size_t count = array.Count();
    methods.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (auto method = PaymentMethodJsonObject(array[i]).GetPaymentMethod()) methods.push_back(std::move(*method));
    }
    auto id = RequiredText(json_, "id");
    auto title = RequiredText(json_, "name");
    auto description = RequiredText(json_, "description");
    auto tags = Domain::ShareList(json_.GetObject<std::vector<std::string>>("tags"));
    auto items = ReadItems(json_, "items");
    const std::int32_t weight = json_.ContainsKey("weight") ? json_.GetInt("weight") : 0;
    return Domain::Product(std::move(id), std::move(title), std::move(description), std::move(tags), std::move(items),
                           Domain::ShareList(std::move(methods)), weight);
}

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
