/*
 * Converts JSON text into property lists and toggle names. Both readers pass over blank text, let
 * Parse build a document without throwing, and check the kind of its root. ToValue and
 * ToProperties then call each other down the tree, one level of nesting at a time, which is why
 * Parse limits the depth beforehand.
 */
#include "Ads/Library/Infrastructure/Formatters.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Korvane::Zupo::Scripts::Infrastructure {
namespace {

using Json = nlohmann::ordered_json;
using Domain::AdProperties;
using Domain::AdPropertyList;
using Domain::AdPropertyValue;

// Nesting deeper than this is refused whole, so that hostile text cannot exhaust the stack.
constexpr int kMaxDepth = 64;

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

// Parses without exceptions; discarded (null) on any error or a document nested too deeply.
Json Parse(std::string_view text) {
    bool tooDeep = false;
    // The outermost container has level 0, so level 64 is still accepted and level 65 is refused.
    Json::parser_callback_t limit = [&tooDeep](int level, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            level > kMaxDepth) {
            tooDeep = true;
        }
        // Returning false only drops the value at hand while parsing goes on. The flag is what
        // makes the whole document count as refused instead of coming back with parts left out.
        return !tooDeep;
    };
    Json document = Json::parse(text.begin(), text.end(), limit, false);
    // Failure becomes a null document, which passes neither reader's check of the root.
    if (tooDeep || document.is_discarded()) return Json();
    return document;
}

AdProperties ToProperties(const Json& object);

AdPropertyValue ToValue(const Json& node) {
    switch (node.type()) {
        case Json::value_t::boolean:
            return node.get<bool>();
        case Json::value_t::number_integer:
            return node.get<std::int64_t>();
        // The parser gives non-negative integers this type, so a plain 7 arrives here and becomes
        // a signed value. Above 9223372036854775807 it turns into a double, which may lose the
        // last digits.
        case Json::value_t::number_unsigned: {
            const auto value = node.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return static_cast<std::int64_t>(value);
            }
            return static_cast<double>(value);
        }
        case Json::value_t::number_float:
            return node.get<double>();
        case Json::value_t::string:
            return node.get<std::string>();
        case Json::value_t::array: {
            AdPropertyList list;
            list.reserve(node.size());
            for (const auto& element : node) list.push_back(ToValue(element));
            return list;
        }
        case Json::value_t::object:
            return ToProperties(node);
        // Null, and any kind not listed above, becomes a null value, so the member keeps its
        // place.
        default:
            return nullptr;
    }
}

AdProperties ToProperties(const Json& object) {
    AdProperties properties;
    properties.reserve(object.size());
    // The ordered JSON type keeps members as written; the library's default type would sort them
    // by key.
    for (const auto& [key, value] : object.items()) properties.push_back({key, ToValue(value)});
    return properties;
}

}  // namespace

AdProperties PropertiesFormatter::deserialize(std::string_view jsonProperties) {
    if (IsBlank(jsonProperties)) return {};
    const Json document = Parse(jsonProperties);
    return document.is_object() ? ToProperties(document) : AdProperties();
}

std::vector<std::string> ToggleFormatter::deserialize(std::string_view toggleJson) {
    if (IsBlank(toggleJson)) return {};
    const Json document = Parse(toggleJson);
    if (!document.is_array()) return {};
    std::vector<std::string> toggles;
    toggles.reserve(document.size());
    for (const auto& element : document) {
        // One element of another kind empties the whole result: ["a", 1] gives no toggles, not
        // just "a".
        if (!element.is_string()) return {};
        toggles.push_back(element.get<std::string>());
    }
    return toggles;
}

}  // namespace Korvane::Zupo::Scripts::Infrastructure
