#pragma once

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
// Copies and the wrappers its methods return share one node.
template <class T>
class JsonArray final : public JsonArrayObject {
public:
    static JsonArray FromJson(std::string_view text) { return FromJson(text, ArraySettings); }
    static JsonArray FromJson(std::string_view text, const Settings& settings) {
        Node node = ParseNode(text);
        if (!node.is_array()) throw JsonReaderException("the JSON text is not an array");
        return JsonArray(NodeHandle::Own(std::move(node)), settings);
    }
    static JsonArray Create() { return JsonArray(NodeHandle::Own(Node::array())); }
    static JsonArray CreateFrom(std::shared_ptr<NodeHandle> node) { return JsonArray(std::move(node)); }

    explicit JsonArray(std::shared_ptr<NodeHandle> handle, Settings settings = ArraySettings)
        : handle_(std::move(handle)), settings_(settings) {}

    Node& GetJArray() const override { return handle_->Get(); }
    const std::shared_ptr<NodeHandle>& Handle() const override { return handle_; }
    std::size_t Count() const { return GetJArray().size(); }

    // Element i read with the array's own serializer.
    T operator[](std::size_t index) const {
        if (index >= Count()) throw IndexOutOfRangeException(index);
        return Element(index, settings_);
    }

    // Appends in place.
    template <class V>
    JsonArray Add(const V& value) const {
        if constexpr (std::is_base_of_v<JsonObject, V> || std::is_base_of_v<JsonArrayObject, V>) {
            Node copy = value.Handle()->Get();  // the value may live in this very array
            Node& array = GetJArray();
            array.push_back(std::move(copy));
            handle_->Adopt(value.Handle(), Node::json_pointer(handle_->Path()) / (array.size() - 1));
        } else {
            GetJArray().push_back(ToNode(value, settings_));
        }
        return JsonArray(handle_, settings_);
    }

    // Objects and arrays by identity, dates by calendar day, everything else by text form.
    template <class V>
    bool Contains(const V& value) const {
        const Node& array = GetJArray();
        if constexpr (std::is_base_of_v<JsonObject, V> || std::is_base_of_v<JsonArrayObject, V>) {
            const Node* wanted = &value.Handle()->Get();
            for (const auto& element : array) {
                if (&element == wanted) return true;
            }
            return false;
        } else if constexpr (std::is_same_v<V, TimePoint>) {
            for (const auto& element : array) {
                if (!element.is_string()) continue;
                auto date = ParseDate(element.template get_ref<const std::string&>());
                if (date && detail::SameDay(*date, value)) return true;
            }
            return false;
        } else {
            std::string wanted = detail::TextForm(ToNode(value, settings_));
            for (const auto& element : array) {
                if (detail::TextForm(element) == wanted) return true;
            }
            return false;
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
        if constexpr (std::is_base_of_v<JsonArrayObject, T>) {
            if (!GetJArray()[index].is_array()) throw JsonSerializationException("the element is not an array");
            return T(NodeHandle::Child(handle_, index));
        } else if constexpr (std::is_same_v<T, JsonObject>) {
            if (!GetJArray()[index].is_object()) throw JsonSerializationException("the element is not an object");
            return JsonObject(NodeHandle::Child(handle_, index));
        } else {
            return FromNode<T>(GetJArray()[index], settings);
        }
    }

    std::shared_ptr<NodeHandle> handle_;
    Settings settings_;
};

template <class T>
JsonArray<T> JsonObject::GetJsonArray(const std::string& key) const {
    if (!Member(key).is_array()) throw Errors::InvalidObjectTypeException(key);
    return JsonArray<T>::CreateFrom(NodeHandle::Child(handle_, key));
}

}  // namespace Korvane::Json
