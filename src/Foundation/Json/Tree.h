#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Json {

class ObjectNode;
class ArrayNode;
using ObjectPtr = std::shared_ptr<ObjectNode>;
using ArrayPtr = std::shared_ptr<ArrayNode>;

// One value of a document held by the wrappers: a scalar (null, boolean, number, text) as a library node, or an
// object or array shared by every wrapper taken of it.
using Value = std::variant<Node, ObjectPtr, ArrayPtr>;

// An object or an array of a document. The wrappers share the container itself, so one taken from a document keeps
// reading and writing it wherever that document is added later. A container lies in at most one parent: one that
// already has a parent, or that would contain itself, is added as a copy.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    virtual ~Container() = default;

    bool HasParent() const { return parent_ != nullptr; }

protected:
    // The value to store in `into`: the container itself, now a child of `into`, or a copy of it.
    template <class C>
    static std::shared_ptr<C> Take(std::shared_ptr<C> child, Container& into);
    // Lets the children know that this container is gone or let go of them.
    static void Detach(Value& value);
    static void Attach(Value& value, Container& into);

private:
    bool LiesIn(const Container& other) const;

    Container* parent_ = nullptr;  // reset by the parent when it lets go or dies
};

class ObjectNode final : public Container {
public:
    using Member = std::pair<std::string, Value>;

    ObjectNode() = default;
    ~ObjectNode() override;

    // The library node's members, moved in; nested containers become containers of this one.
    static ObjectPtr From(Node node);

    const std::vector<Member>& Members() const { return members_; }
    const Value* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    void Append(std::string key, Value value);
    void Append(std::string key, const ObjectPtr& child);
    void Append(std::string key, const ArrayPtr& child);
    void Remove(std::string_view key);
    ObjectPtr Clone() const;

private:
    std::vector<Member> members_;
};

class ArrayNode final : public Container {
public:
    ArrayNode() = default;
    ~ArrayNode() override;

    static ArrayPtr From(Node node);

    const std::vector<Value>& Elements() const { return elements_; }
    std::size_t Size() const { return elements_.size(); }
    void Append(Value value);
    void Append(const ObjectPtr& child);
    void Append(const ArrayPtr& child);
    ArrayPtr Clone() const;

private:
    std::vector<Value> elements_;
};

// A library node with a copy of the value: what the serializer reads and writes.
Node ToNode(const Value& value);
Node ToNode(const ObjectNode& object);
Node ToNode(const ArrayNode& array);
// The library node as a value; its containers become fresh containers.
Value ToValue(Node node);

// A JSON value as plain data: scalars as themselves (texts that read as ISO dates as dates); nested
// objects and arrays either as library nodes (enumeration) or as maps and lists (ToDictionary).
struct PlainValue;
struct PlainMember;
using PlainList = std::vector<PlainValue>;
using PlainMap = std::vector<PlainMember>;
struct PlainValue {
    std::variant<std::nullptr_t, std::string, std::int64_t, double, bool, TimePoint, Node, PlainList, PlainMap> Value;
    friend bool operator==(const PlainValue&, const PlainValue&) = default;
};
struct PlainMember {
    std::string first;
    PlainValue second;
    friend bool operator==(const PlainMember&, const PlainMember&) = default;
};

// The library's default conversion of one value; nested containers stay library nodes.
PlainValue ToPlain(const Node& node);
PlainValue ToPlain(const Value& value);

}  // namespace Korvane::Json
