#pragma once

#include "Foundation/Json/Serializer.h"
#include "Purchases/Domain/Product.h"

namespace Korvane::Platform::Purchases::Infrastructure::Dtos {

// Reads one product object of the catalogue in place: its payment methods first (those of no known type left out),
// then "id", "name", "description", "tags", "items" and "weight" (0 when absent). A missing key, or a value of
// another type, throws the JSON model's error.
class ProductJsonObject {
public:
    // The object must outlive the reader.
    explicit ProductJsonObject(const Json::Node& json) : json_(json) {}
    explicit ProductJsonObject(Json::Node&&) = delete;
    Domain::Product GetProduct() const;

private:
    const Json::Node& json_;
};

}  // namespace Korvane::Platform::Purchases::Infrastructure::Dtos
