#pragma once

#include "Foundation/Json/JsonObject.h"
#include "Purchases/Domain/Product.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

// Reads one product object of the catalogue: its payment methods first (those of no known type left out), then
// "id", "name", "description", "tags", "items" and "weight" (0 when absent). A missing or mistyped key throws the
// JSON model's error.
class ProductJsonObject {
public:
    explicit ProductJsonObject(Json::JsonObject json) : json_(std::move(json)) {}
    Domain::Product GetProduct() const;

private:
    Json::JsonObject json_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
