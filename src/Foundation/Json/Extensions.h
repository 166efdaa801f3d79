#pragma once

#include <string>
#include <utility>

#include "Foundation/Json/JsonObject.h"

namespace Korvane::Json::Extensions {

namespace EnumerableExtensions {

// A new array with each element appended in order.
template <class T, class Sequence>
JsonArray<T> ToJsonArray(const Sequence& sequence) {
    auto array = JsonArray<T>::Create();
    for (const auto& element : sequence) array.Add(element);
    return array;
}

// A new object with each (name, value) pair added in order; a repeated name is refused.
template <class Pairs>
JsonObject ToJsonObject(const Pairs& pairs) {
    auto object = JsonObject::Create();
    for (const auto& [name, value] : pairs) object.Add(name, value);
    return object;
}

}  // namespace EnumerableExtensions

namespace JsonObjectExtensions {

// The object as plain nested maps and lists.
PlainMap ToDictionary(const JsonObject& jsonObject);

}  // namespace JsonObjectExtensions

}  // namespace Korvane::Json::Extensions
