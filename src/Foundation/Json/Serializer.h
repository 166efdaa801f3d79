#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Foundation/Json/Errors.h"
#include "Platform/Clock/DateTime.h"
#include "Platform/Maybe.h"
#include "Platform/Text/Utf8.h"

namespace Korvane::Json {

// Members keep document order, as the wire does.
using Node = nlohmann::ordered_json;
// Dates in 100 ns ticks, as the backend's own: years 0000 to 9999 with any zone offset read without overflow.
using TimePoint = std::chrono::time_point<std::chrono::system_clock, Ticks>;
using TimeSpan = std::chrono::duration<double>;

class JsonObject;
class JsonArrayObject;

// How member names of a described type (and map keys) are written and read.
enum class Naming { Declared, CamelCase, Lowercase };
// "Iso": the shortest fraction that keeps the value; "RoundTrip": always seven fraction digits.
enum class DateFormat { Iso, RoundTrip };

struct Settings {
    Naming Names = Naming::Declared;
    DateFormat Dates = DateFormat::Iso;
    bool UnknownMembersAreErrors = false;
};

// The library's own default settings: names as declared, unknown members ignored.
inline constexpr Settings DefaultSettings{};
// The one serializer of JsonObject: camelCase, strict about unknown members.
inline constexpr Settings ObjectSettings{Naming::CamelCase, DateFormat::Iso, true};
// The serializer each JsonArray makes for itself: camelCase, round-trip dates, lenient.
inline constexpr Settings ArraySettings{Naming::CamelCase, DateFormat::RoundTrip, false};

// A type that goes through the JSON model lists its members once, under their declared names:
//   template <> struct Json::Describe<UserDto> {
//       static constexpr auto Members = std::make_tuple(Json::Field("UserName", &UserDto::UserName));
//   };
template <class T>
struct Describe;

template <class C, class M>
struct FieldOf {
    const char* Name;
    M C::*Member;
};
template <class C, class M>
constexpr FieldOf<C, M> Field(const char* name, M C::*member) {
    return {name, member};
}

template <class T, class = void>
struct IsDescribed : std::false_type {};
template <class T>
struct IsDescribed<T, std::void_t<decltype(Describe<T>::Members)>> : std::true_type {};

std::string CamelCase(std::string_view name);
std::string ApplyNaming(std::string_view name, Naming naming);

// Dates and time spans as text.
std::string FormatDate(TimePoint value, DateFormat format);
Maybe<TimePoint> ParseDate(std::string_view text);
std::string FormatTimeSpan(TimeSpan value);
Maybe<TimeSpan> ParseTimeSpan(std::string_view text);

// Parses JSON text; any malformed text (a NUL byte anywhere included) or a document nested too deeply is a
// JsonReaderException.
Node ParseNode(std::string_view text);
// Compact JSON text; invalid UTF-8 in a text value is replaced rather than thrown on.
std::string WriteNode(const Node& node);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsStringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class T>
struct IsMaybe : std::false_type {};
template <class T>
struct IsMaybe<Maybe<T>> : std::true_type {};

template <class T>
inline constexpr bool IsPlainInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, char>;

[[noreturn]] void FailConversion(std::string_view what);
// The member of that name; else the first whose name differs from it only in ASCII case, as the library's
// readers match names.
Node::const_iterator FindMember(const Node& object, const std::string& name);
// A float written the way it reads (0.1f as 0.1, not 0.10000000149011612).
double WidenFloat(float value);

}  // namespace detail

template <class T>
Node ToNode(const T& value, const Settings& settings);
template <class T>
T FromNode(const Node& node, const Settings& settings);

template <class T>
Node ToNode(const T& value, const Settings& settings) {
    if constexpr (std::is_same_v<T, Node>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return Node(value);
    } else if constexpr (std::is_same_v<T, char32_t>) {
        return Node(Text::EncodeUtf8(value));
    } else if constexpr (detail::IsPlainInteger<T>) {
        return Node(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Node(detail::WidenFloat(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return Node(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Node(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Node(std::string(std::string_view(value)));
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        return Node(FormatDate(value, settings.Dates));
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return Node(FormatTimeSpan(value));
    } else if constexpr (detail::IsMaybe<T>::value) {
        return value.IsPresent() ? ToNode(value.Value(), settings) : Node(nullptr);
    } else if constexpr (detail::IsStringMap<T>::value) {
        Node node = Node::object();
        for (const auto& [key, item] : value) node[ApplyNaming(key, settings.Names)] = ToNode(item, settings);
        return node;
    } else if constexpr (detail::IsVector<T>::value) {
        Node node = Node::array();
        for (const auto& item : value) node.push_back(ToNode(item, settings));
        return node;
    } else if constexpr (std::is_base_of_v<JsonObject, T> || std::is_base_of_v<JsonArrayObject, T>) {
        return value.NodeCopy();
    } else if constexpr (IsDescribed<T>::value) {
        Node node = Node::object();
        std::apply(
            [&](const auto&... field) {
                ((node[ApplyNaming(field.Name, settings.Names)] = ToNode(value.*(field.Member), settings)), ...);
            },
            Describe<T>::Members);
        return node;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe its members with Json::Describe");
    }
}

template <class T>
T FromNode(const Node& node, const Settings& settings) {
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else if constexpr (detail::IsMaybe<T>::value) {
        if (node.is_null()) return T();
        return T(FromNode<typename T::ValueType>(node, settings));
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) detail::FailConversion("a boolean");
        return node.get<bool>();
    } else if constexpr (std::is_same_v<T, char32_t>) {
        if (!node.is_string()) detail::FailConversion("a character");
        auto points = Text::DecodeUtf8(node.get_ref<const std::string&>());
        if (!points || points->size() != 1) detail::FailConversion("a character");
        return (*points)[0];
    } else if constexpr (detail::IsPlainInteger<T>) {
        if (!node.is_number_integer()) detail::FailConversion("an integer");
        if (node.is_number_unsigned()) return static_cast<T>(node.get<std::uint64_t>());
        return static_cast<T>(node.get<std::int64_t>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.is_number()) detail::FailConversion("a number");
        return static_cast<T>(node.get<double>());
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(FromNode<std::underlying_type_t<T>>(node, settings));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) detail::FailConversion("a text");
        return node.get<std::string>();
    } else if constexpr (std::is_same_v<T, TimePoint>) {
        if (!node.is_string()) detail::FailConversion("a date");
        auto date = ParseDate(node.get_ref<const std::string&>());
        if (!date) detail::FailConversion("a date");
        return *date;
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        if (!node.is_string()) detail::FailConversion("a time span");
        auto span = ParseTimeSpan(node.get_ref<const std::string&>());
        if (!span) detail::FailConversion("a time span");
        return *span;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!node.is_object()) detail::FailConversion("an object");
        T result;
        for (const auto& [key, item] : node.items()) {
            result.emplace(key, FromNode<typename T::mapped_type>(item, settings));
        }
        return result;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!node.is_array()) detail::FailConversion("an array");
        T result;
        result.reserve(node.size());
        for (const auto& item : node) result.push_back(FromNode<typename T::value_type>(item, settings));
        return result;
    } else if constexpr (IsDescribed<T>::value) {
        if (!node.is_object()) detail::FailConversion("an object");
        T result{};
        std::size_t known = 0;
        std::apply(
            [&](const auto&... field) {
                auto read = [&](const auto& f) {
                    auto it = detail::FindMember(node, ApplyNaming(f.Name, settings.Names));
                    if (it == node.end()) return;
                    ++known;
                    using M = std::remove_reference_t<decltype(result.*(f.Member))>;
                    result.*(f.Member) = FromNode<M>(*it, settings);
                };
                (read(field), ...);
            },
            Describe<T>::Members);
        if (settings.UnknownMembersAreErrors && known != node.size()) detail::FailConversion("a known member");
        return result;
    } else {
        static_assert(sizeof(T) == 0, "this type has no JSON form: describe its members with Json::Describe");
    }
}

}  // namespace Korvane::Json
