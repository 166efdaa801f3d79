#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/NodeHandle.h"
#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"

namespace Korvane::Json {

template <class T>
class JsonArray;

// The base of every typed array, so that code can hold a JsonArray<T> without knowing T.
class JsonArrayObject {
public:
    virtual ~JsonArrayObject() = default;
    virtual Node& GetJArray() const = 0;
    virtual const std::shared_ptr<NodeHandle>& Handle() const = 0;
    Node NodeCopy() const { return GetJArray(); }
};

// A JSON object with strict typed access. Copies and the wrappers its methods return share one node.
class JsonObject {
public:
    // Parses text that must be a JSON object.
    static JsonObject FromJson(std::string_view text);
    // Reads the text into a T with the default settings (names as declared).
    template <class T>
    static T FromJson(std::string_view text) {
        return FromNode<T>(ParseNode(text), DefaultSettings);
    }
    static JsonObject Create() { return JsonObject(NodeHandle::Own(Node::object())); }
    // An object made from the value's members, with camelCase names.
    template <class T>
    static JsonObject Create(const T& value);
    static JsonObject CreateFrom(std::shared_ptr<NodeHandle> node);

    explicit JsonObject(std::shared_ptr<NodeHandle> handle) : handle_(std::move(handle)) {}

    // Adds one member at the end; a name already present (even with a null value) is refused.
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

    bool ContainsKey(const std::string& key) const;
    void Remove(const std::string& key) const;
    Node& GetJObject() const { return handle_->Get(); }
    const std::shared_ptr<NodeHandle>& Handle() const { return handle_; }
    Node NodeCopy() const { return GetJObject(); }
    std::string ToString() const { return WriteNode(GetJObject()); }

    // The members in document order, each value converted by the default conversion.
    PlainMap Entries() const;

private:
    // Finds the member or throws ObjectNotFoundException.
    const Node& Member(const std::string& key) const;
    template <class T>
    T Read(const std::string& key) const {
        const Node& value = Member(key);
        try {
            return FromNode<T>(value, ObjectSettings);
        } catch (const JsonSerializationException&) {
            throw Errors::InvalidObjectTypeException(key);
        }
    }
    void Append(const std::string& key, Node node) const;
    void AppendAdopted(const std::string& key, const std::shared_ptr<NodeHandle>& child) const;

    std::shared_ptr<NodeHandle> handle_;
};

template <class T>
JsonObject JsonObject::Create(const T& value) {
    Node node = ToNode(value, ObjectSettings);
    if (!node.is_object()) throw JsonSerializationException("the value does not make a JSON object");
    return JsonObject(NodeHandle::Own(std::move(node)));
}

template <class T>
JsonObject JsonObject::Add(const std::string& key, const T& value) const {
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, float>,
                  "a 64-bit float does not turn into a JSON member; use float");
    static_assert(!std::is_enum_v<T>, "an enumeration does not turn into a JSON member");
    if (GetJObject().contains(key)) throw Errors::DuplicatedKeyInJsonObjectException(key);
    if constexpr (std::is_base_of_v<JsonObject, T> || std::is_base_of_v<JsonArrayObject, T>) {
        AppendAdopted(key, value.Handle());
    } else {
        Append(key, ToNode(value, ObjectSettings));
    }
    return JsonObject(handle_);
}

template <class T>
T JsonObject::GetObject(const std::string& key) const {
    return Read<T>(key);
}

}  // namespace Korvane::Json

#include "Foundation/Json/JsonArray.h"
