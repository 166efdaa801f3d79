#include "Foundation/Json/Extensions.h"

namespace Korvane::Json::Extensions::JsonObjectExtensions {

namespace {

PlainMap MapOf(const Node& object);

PlainValue Expand(const Node& node) {
    if (node.is_object()) return {MapOf(node)};
    if (node.is_array()) {
        PlainList list;
        list.reserve(node.size());
        for (const auto& element : node) list.push_back(Expand(element));
        return {std::move(list)};
    }
    return ToPlain(node);
}

PlainMap MapOf(const Node& object) {
    PlainMap map;
    map.reserve(object.size());
    for (const auto& [name, value] : object.items()) map.push_back({name, Expand(value)});
    return map;
}

}  // namespace

PlainMap ToDictionary(const JsonObject& jsonObject) {
    return MapOf(jsonObject.GetJObject());
}

}  // namespace Korvane::Json::Extensions::JsonObjectExtensions
