#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/Serializer.h"
#include "Foundation/Json/Tree.h"
#include "Platform/Maybe.h"

namespace Korvane::Json {

template <class T>
class JsonArray;

// The base of every typed array, so that code can hold a JsonArray<T> without knowing T.
class JsonArrayObject {
public:
    virtual ~JsonArrayObject() = default;
    // A library node with a copy of the array.
    virtual Node GetJArray() const = 0;
    // The array itself, shared by every wrapper of it.
    virtual const ArrayPtr& SharedNode() const = 0;
    Node NodeCopy() const { return GetJArray(); }
};

// A JSON object with strict typed access. Copies and the wrappers its methods return share one node, and so do
// the wrappers of its nested objects and arrays: writing through any of them changes that node wherever the
// document is added later.
class JsonObject {
public:
    // Parses text that must be a JSON object.
    static JsonObject FromJson(std::string_view text);
    // Reads the text into a T with the default settings (names as declared).
    template <class T>
    static T FromJson(std::string_view text) {
        return FromNode<T>(ParseNode(text), DefaultSettings);
    }
    static JsonObject Create() { return JsonObject(std::make_shared<ObjectNode>()); }
    // An object made from the value's members, with camelCase names.
    template <class T>
    static JsonObject Create(const T& value);
    // Wraps the object itself, no copy.
    static JsonObject CreateFrom(ObjectPtr node) { return JsonObject(std::move(node)); }
    // The library node as an object; anything else is a JsonSerializationException.
    static JsonObject CreateFrom(Node node);

    explicit JsonObject(ObjectPtr node) : node_(std::move(node)) {}

    // Adds one member at the end; a name already present (even with a null value) is refused, and so is an absent
    // value. An object or array that lies in another document already is added as a copy.
    template <class T>
    JsonObject Add(const std::string& key, const T& value) const;

    Maybe<std::string> GetString(const std::string& key) const;  // absent for JSON null
    std::int32_t GetInt(const std::string& key) const;           // the low 32 bits of the integer
    bool GetBool(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    TimePoint GetDateTime(const std::string& key) const;
    JsonObject GetJsonObject(const std::string& key) const;
    TimeSpan GetTimeSpan(const std::string& key) const;
    std::int64_t GetLong(const std::string& key) const;
    std::string GetUri(const std::string& key) const;  // an absolute URI
    char32_t GetChar(const std::string& key) const;
    template <class T>
    JsonArray<T> GetJsonArray(const std::string& key) const;
    template <class T>
    T GetObject(const std::string& key) const;

    bool ContainsKey(const std::string& key) const { return node_->Contains(key); }
    // Removes the member; a wrapper of its value keeps that value, apart from this object.
    void Remove(const std::string& key) const { node_->Remove(key); }
    // A library node with a copy of the object.
    Node GetJObject() const { return ToNode(*node_); }
    const ObjectPtr& SharedNode() const { return node_; }
    Node NodeCopy() const { return GetJObject(); }
    std::string ToString() const { return WriteNode(GetJObject()); }

    // The members in document order, each value converted by the default conversion.
    PlainMap Entries() const;

private:
    // Finds the member or throws ObjectNotFoundException.
    const Value& Member(const std::string& key) const;
    template <class T>
    T Read(const std::string& key) const {
        const Value& value = Member(key);
        try {
            if (const auto* scalar = std::get_if<Node>(&value)) return FromNode<T>(*scalar, ObjectSettings);
            return FromNode<T>(ToNode(value), ObjectSettings);
        } catch (const JsonSerializationException&) {
            throw Errors::InvalidObjectTypeException(key);
        }
    }

    ObjectPtr node_;
};

template <class T>
JsonObject JsonObject::Create(const T& value) {
    return CreateFrom(ToNode(value, ObjectSettings));
}

template <class T>
JsonObject JsonObject::Add(const std::string& key, const T& value) const {
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, float>,
                  "a 64-bit float does not turn into a JSON member; use float");
    static_assert(!std::is_enum_v<T>, "an enumeration does not turn into a JSON member");
    if (node_->Contains(key)) throw Errors::DuplicatedKeyInJsonObjectException(key);
    if constexpr (std::is_base_of_v<JsonObject, T> || std::is_base_of_v<JsonArrayObject, T>) {
        node_->Append(key, value.SharedNode());
    } else {
        if constexpr (detail::IsMaybe<T>::value) {
            if (!value.IsPresent()) throw JsonSerializationException("an absent value does not make the member " + key);
        }
        node_->Append(key, ToValue(Json::ToNode(value, ObjectSettings)));
    }
    return JsonObject(node_);
}

template <class T>
T JsonObject::GetObject(const std::string& key) const {
    return Read<T>(key);
}

}  // namespace Korvane::Json

#include "Foundation/Json/JsonArray.h"
