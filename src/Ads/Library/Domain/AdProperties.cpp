/*
 * Writes property maps as JSON for machines and as loose text for logs. Both forms come from a
 * pair of mutually recursive functions, one for a value and one for a map, that descend through
 * nested lists and maps. The JSON path builds a whole tree and then prints it, while the text path
 * appends to a single string.
 */
#include "Ads/Library/Domain/AdProperties.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace Korvane::Zupo::Scripts::Domain {
namespace {

using Json = nlohmann::ordered_json;

// Must be declared before the value overload. Otherwise a nested map would convert implicitly to
// AdPropertyValue and that overload would call itself without end.
Json ToNode(const AdProperties& properties);

Json ToNode(const AdPropertyValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                return nullptr;
            } else if constexpr (std::is_same_v<V, AdPropertyList>) {
                // Starts as an explicit array so that an empty list prints as [] and not as null.
                Json array = Json::array();
                for (const auto& element : v) array.push_back(ToNode(element));
                return array;
            } else if constexpr (std::is_same_v<V, AdProperties>) {
                return ToNode(v);
            } else {
                return v;
            }
        },
        value.Value);
}

Json ToNode(const AdProperties& properties) {
    Json object = Json::object();
    // The ordered object keeps the order of insertion. Should a key occur twice, the last value
    // wins in the first position: a=1, b=2, a=3 gives {"a":3,"b":2}.
    for (const auto& [key, value] : properties) object[key] = ToNode(value);
    return object;
}

void AppendText(std::string& out, const AdProperties& properties);

void AppendText(std::string& out, const AdPropertyValue& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                // Texts go in without quotes or escapes, so the result is for reading and cannot
                // be parsed back reliably.
                out += v;
            } else if constexpr (std::is_same_v<V, AdPropertyList>) {
                out += '[';
                for (std::size_t i = 0; i < v.size(); ++i) {
                    if (i > 0) out += ", ";
                    AppendText(out, v[i]);
                }
                out += ']';
            } else if constexpr (std::is_same_v<V, AdProperties>) {
                AppendText(out, v);
            } else {
                out += fmt::format("{}", v);
            }
        },
        value.Value);
}

void AppendText(std::string& out, const AdProperties& properties) {
    out += '{';
    for (std::size_t i = 0; i < properties.size(); ++i) {
        if (i > 0) out += ", ";
        out += properties[i].Key;
        out += ": ";
        AppendText(out, properties[i].Value);
    }
    out += '}';
}

}  // namespace

std::string ToJson(const AdProperties& properties) {
    // Invalid UTF-8 in a key or a text is replaced rather than refused: a log or a native call never fails on it.
    return ToNode(properties).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Shares ToJson's compact, replacing output; a double that is NaN or infinite prints as null.
std::string ValueToJson(const AdPropertyValue& value) {
    return ToNode(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string ToText(const AdProperties& properties) {
    std::string out;
    AppendText(out, properties);
    return out;
}

}  // namespace Korvane::Zupo::Scripts::Domain
