#pragma once

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Foundation/Json/Serializer.h"

namespace Korvane::Json {

// Where a wrapped node lives: the document that owns it and the path to it inside that document. Every
// wrapper over one node holds the same handle, so when a free-standing node is added into another document
// all of them follow it there and keep seeing one node.
class NodeHandle {
public:
    static std::shared_ptr<NodeHandle> Own(Node node);
    static std::shared_ptr<NodeHandle> Child(const std::shared_ptr<NodeHandle>& parent, const std::string& key);
    static std::shared_ptr<NodeHandle> Child(const std::shared_ptr<NodeHandle>& parent, std::size_t index);

    // Throws JsonSerializationException when the node was removed from its document meanwhile.
    Node& Get() const;

    // After the node of `child` was copied to `childPath` of this handle's document: a free-standing child
    // moves there; a node that already lives in a document stays where it is and the copy stands apart.
    void Adopt(const std::shared_ptr<NodeHandle>& child, Node::json_pointer childPath) const;
    const Node::json_pointer& Path() const { return path_; }

private:
    NodeHandle(std::shared_ptr<Node> root, Node::json_pointer path) : root_(std::move(root)), path_(std::move(path)) {}
    std::shared_ptr<Node> root_;
    Node::json_pointer path_;
};

// A JSON value as plain data: scalars as themselves (texts that read as ISO dates as dates); nested
// objects and arrays either as nodes (enumeration) or as maps and lists (ToDictionary).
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

// The library's default conversion of one value; nested containers stay nodes.
PlainValue ToPlain(const Node& node);

}  // namespace Korvane::Json
