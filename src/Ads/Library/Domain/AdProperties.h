#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Korvane::Zupo::Scripts::Domain {

struct AdPropertyValue;
struct AdProperty;
using AdPropertyList = std::vector<AdPropertyValue>;
// A properties map: text keys to values, each key once, in the order the keys were first set.
using AdProperties = std::vector<AdProperty>;

// A value of a properties map: null, a boolean, a number, a text, a list or a nested map.
struct AdPropertyValue {
    using Variant = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, AdPropertyList, AdProperties>;
    Variant Value;

    // Defined below, once AdProperty is complete.
    AdPropertyValue();
    AdPropertyValue(std::nullptr_t);
    AdPropertyValue(bool value);
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
    AdPropertyValue(I value);
    AdPropertyValue(double value);
    AdPropertyValue(const char* value);
    AdPropertyValue(std::string value);
    AdPropertyValue(AdPropertyList value);
    AdPropertyValue(AdProperties value);

    friend bool operator==(const AdPropertyValue&, const AdPropertyValue&) = default;
};

struct AdProperty {
    std::string Key;
    AdPropertyValue Value;
    friend bool operator==(const AdProperty&, const AdProperty&) = default;
};

inline AdPropertyValue::AdPropertyValue() : Value(nullptr) {}
inline AdPropertyValue::AdPropertyValue(std::nullptr_t) : Value(nullptr) {}
inline AdPropertyValue::AdPropertyValue(bool value) : Value(value) {}
template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int>>
AdPropertyValue::AdPropertyValue(I value) : Value(static_cast<std::int64_t>(value)) {}
inline AdPropertyValue::AdPropertyValue(double value) : Value(value) {}
inline AdPropertyValue::AdPropertyValue(const char* value) : Value(std::string(value)) {}
inline AdPropertyValue::AdPropertyValue(std::string value) : Value(std::move(value)) {}
inline AdPropertyValue::AdPropertyValue(AdPropertyList value) : Value(std::move(value)) {}
inline AdPropertyValue::AdPropertyValue(AdProperties value) : Value(std::move(value)) {}

// Compact JSON text of the map, keys in order ("{}" when empty): what the native libraries read.
std::string ToJson(const AdProperties& properties);
// The compact JSON text of one value ("null", "true", "[1,2]", ...).
std::string ValueToJson(const AdPropertyValue& value);
// A short readable form for logs: {key: value, key: [a, b]}.
std::string ToText(const AdProperties& properties);

}  // namespace Korvane::Zupo::Scripts::Domain
