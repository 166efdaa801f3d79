/*
 * Converts a JSON object tree to plain maps and lists by mutual recursion. MapOf passes each
 * member to Expand, which calls MapOf for a nested object and itself for array elements, and ends
 * at scalar nodes.
 */
#include "Foundation/Json/Extensions.h"

namespace Korvane::Json::Extensions::JsonObjectExtensions {

namespace {

PlainMap MapOf(const ObjectNode& object);

PlainValue Expand(const Value& value) {
    if (const auto* object = std::get_if<ObjectPtr>(&value)) return {MapOf(**object)};
    if (const auto* array = std::get_if<ArrayPtr>(&value)) {
        PlainList list;
        list.reserve((*array)->Size());
        for (const auto& element : (*array)->Elements()) list.push_back(Expand(element));
        return {std::move(list)};
    }
    return ToPlain(std::get<Node>(value));
}

PlainMap MapOf(const ObjectNode& object) {
    PlainMap map;
    map.reserve(object.Members().size());
    // Members are appended in the order they are stored, with no look-up for repeated names.
    for (const auto& [name, value] : object.Members()) map.push_back({name, Expand(value)});
    return map;
}

}  // namespace

PlainMap ToDictionary(const JsonObject& jsonObject) {
    return MapOf(*jsonObject.SharedNode());
}

}  // namespace Korvane::Json::Extensions::JsonObjectExtensions
