#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Foundation/Json/JsonObject.h"

namespace Korvane::Json {

namespace detail {
// The text form of a value, used by Contains: texts as they are, other scalars as compact JSON.
std::string TextForm(const Node& node);
bool SameDay(TimePoint a, TimePoint b);
}  // namespace detail

// A JSON array whose elements are read as T: a typed array, JsonObject, or any type with a JSON form.
// Copies and the wrappers its methods return share one node, as JsonObject's do.
template <class T>
class JsonArray final : public JsonArrayObject {
public:
    static JsonArray FromJson(std::string_view text) { return FromJson(text, ArraySettings); }
    static JsonArray FromJson(std::string_view text, const Settings& settings) {
        Node node = ParseNode(text);
        if (!node.is_array()) throw JsonReaderException("the JSON text is not an array");
        return JsonArray(ArrayNode::From(std::move(node)), settings);
    }
    static JsonArray Create() { return JsonArray(std::make_shared<ArrayNode>()); }
    // Wraps the array itself, no copy.
    static JsonArray CreateFrom(ArrayPtr node) { return JsonArray(std::move(node)); }

    explicit JsonArray(ArrayPtr node, Settings settings = ArraySettings)
        : node_(std::move(node)), settings_(settings) {}

    Node GetJArray() const override { return ToNode(*node_); }
    const ArrayPtr& SharedNode() const override { return node_; }
    std::size_t Count() const { return node_->Size(); }

    // Element i read with the array's own serializer.
    T operator[](std::size_t index) const {
        if (index >= Count()) throw IndexOutOfRangeException(index);
        return Element(index, settings_);
    }

    // Appends in place. An object or array that lies in another document already is added as a copy.
    template <class V>
    JsonArray Add(const V& value) const {
        if constexpr (std::is_base_of_v<JsonObject, V> || std::is_base_of_v<JsonArrayObject, V>) {
            node_->Append(value.SharedNode());
        } else {
            node_->Append(ToValue(Json::ToNode(value, settings_)));
        }
        return JsonArray(node_, settings_);
    }

    // Objects and arrays by identity, dates by calendar day, everything else by text form.
    template <class V>
    bool Contains(const V& value) const {
        const auto& elements = node_->Elements();
        if constexpr (std::is_base_of_v<JsonObject, V> || std::is_base_of_v<JsonArrayObject, V>) {
            using Ptr = std::remove_cvref_t<decltype(value.SharedNode())>;
            return std::any_of(elements.begin(), elements.end(), [&](const Value& element) {
                const auto* held = std::get_if<Ptr>(&element);
                return held && *held == value.SharedNode();
            });
        } else if constexpr (std::is_same_v<V, TimePoint>) {
            return std::any_of(elements.begin(), elements.end(), [&](const Value& element) {
                const auto* scalar = std::get_if<Node>(&element);
                if (!scalar || !scalar->is_string()) return false;
                auto date = ParseDate(scalar->template get_ref<const std::string&>());
                return date && detail::SameDay(*date, value);
            });
        } else {
            std::string wanted = detail::TextForm(Json::ToNode(value, settings_));
            return std::any_of(elements.begin(), elements.end(),
                               [&](const Value& element) { return detail::TextForm(ToNode(element)) == wanted; });
        }
    }

    std::string ToString() const { return WriteNode(GetJArray()); }

    // Enumeration reads the elements with the default conversion.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = T;
        Iterator(const JsonArray* array, std::size_t index) : array_(array), index_(index) {}
        T operator*() const { return array_->Element(index_, DefaultSettings); }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index_ == b.index_; }

    private:
        const JsonArray* array_;
        std::size_t index_;
    };
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, Count()); }

private:
    T Element(std::size_t index, const Settings& settings) const {
        const Value& element = node_->Elements()[index];
        if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
            const auto* array = std::get_if<ArrayPtr>(&element);
            if (!array) throw JsonSerializationException("the element is not an array");
            return T(*array);
        } else if constexpr (std::is_same_v<T, JsonObject>) {
            const auto* object = std::get_if<ObjectPtr>(&element);
            if (!object) throw JsonSerializationException("the element is not an object");
            return JsonObject(*object);
        } else {
            if (const auto* scalar = std::get_if<Node>(&element)) return FromNode<T>(*scalar, settings);
            return FromNode<T>(ToNode(element), settings);
        }
    }

    ArrayPtr node_;
    Settings settings_;
};

template <class T>
JsonArray<T> JsonObject::GetJsonArray(const std::string& key) const {
    const auto* array = std::get_if<ArrayPtr>(&Member(key));
    if (!array) throw Errors::InvalidObjectTypeException(key);
    return JsonArray<T>::CreateFrom(*array);
}

}  // namespace Korvane::Json
