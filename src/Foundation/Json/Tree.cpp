/*
 * Moves JSON between library nodes and a tree of shared object and array containers, and turns
 * single values into plain data. ToValue and the two From methods call each other down a node to
 * build the tree, and the ToNode overloads walk it back into a new node. Children added by any
 * Append pass through Take, which sets the parent pointer; Remove and the destructors clear it
 * through Detach. That pointer does not own the parent, so it has to be cleared before the parent
 * is gone.
 */
#include "Foundation/Json/Tree.h"

#include <algorithm>
#include <climits>

namespace Korvane::Json {

namespace {

// Joins several lambdas into one callable, so std::visit picks the one that fits the type held.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
// clang 14 does not deduce an aggregate's template arguments by itself.
template <class... F>
Overload(F...) -> Overload<F...>;

// Copying the variant alone would share its container, so containers are cloned in depth and only
// scalars are copied directly.
Value CloneValue(const Value& value) {
    return std::visit(Overload{[](const Node& scalar) -> Value { return scalar; },
                               [](const ObjectPtr& object) -> Value { return object->Clone(); },
                               [](const ArrayPtr& array) -> Value { return array->Clone(); }},
                      value);
}

}  // namespace

template <class C>
std::shared_ptr<C> Container::Take(std::shared_ptr<C> child, Container& into) {
    // Both tests are needed. If root r holds a, then adding r to a finds r without a parent, but a
    // lies in r; sharing it would close a cycle that never frees itself. After a copy, the
    // caller's pointer still means the original, so later edits through it do not reach the stored
    // child.
    if (child->HasParent() || into.LiesIn(*child)) child = child->Clone();
    child->parent_ = &into;
    return child;
}

void Container::Detach(Value& value) {
    if (auto* object = std::get_if<ObjectPtr>(&value)) (*object)->parent_ = nullptr;
    if (auto* array = std::get_if<ArrayPtr>(&value)) (*array)->parent_ = nullptr;
}

void Container::Attach(Value& value, Container& into) {
    if (auto* object = std::get_if<ObjectPtr>(&value)) *object = Take(std::move(*object), into);
    if (auto* array = std::get_if<ArrayPtr>(&value)) *array = Take(std::move(*array), into);
}

// A container counts as lying in itself, which is what turns adding it to itself into a copy.
bool Container::LiesIn(const Container& other) const {
    for (const Container* c = this; c; c = c->parent_) {
        if (c == &other) return true;
    }
    return false;
}

ObjectNode::~ObjectNode() {
    // Children held elsewhere outlive this object; without this they would keep a pointer to freed
    // memory, which HasParent and LiesIn rely on.
    for (auto& member : members_) Detach(member.second);
}

ObjectPtr ObjectNode::From(Node node) {
    auto object = std::make_shared<ObjectNode>();
    object->members_.reserve(node.size());
    for (auto& [key, value] : node.items()) object->Append(key, ToValue(std::move(value)));
    return object;
}

// Searches in the order of adding, so the first of two equal keys is found. The pointer leads into
// the member list and may dangle after the next Append or Remove.
const Value* ObjectNode::Find(std::string_view key) const {
    for (const auto& member : members_) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

// Equal keys are not merged. After adding "a" as 1 and then as 2, Find gives 1 while ToNode writes
// 2, and one Remove leaves the 2.
void ObjectNode::Append(std::string key, Value value) {
    // Comes before the insertion, so that an object added to itself is copied without the new
    // member.
    Attach(value, *this);
    members_.emplace_back(std::move(key), std::move(value));
}

void ObjectNode::Append(std::string key, const ObjectPtr& child) {
    members_.emplace_back(std::move(key), Take(child, *this));
}

void ObjectNode::Append(std::string key, const ArrayPtr& child) {
    members_.emplace_back(std::move(key), Take(child, *this));
}

void ObjectNode::Remove(std::string_view key) {
    auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.first == key; });
    if (it == members_.end()) return;
    // The removed container may live on with another holder; with its parent cleared it can be
    // added elsewhere without a copy.
    Detach(it->second);
    members_.erase(it);
}

ObjectPtr ObjectNode::Clone() const {
    auto copy = std::make_shared<ObjectNode>();
    copy->members_.reserve(members_.size());
    // CloneValue returns containers without a parent, so Append takes them as they are and does
    // not copy a second time.
    for (const auto& [key, value] : members_) copy->Append(key, CloneValue(value));
    return copy;
}

ArrayNode::~ArrayNode() {
    for (auto& element : elements_) Detach(element);
}

ArrayPtr ArrayNode::From(Node node) {
    auto array = std::make_shared<ArrayNode>();
    array->elements_.reserve(node.size());
    for (auto& element : node) array->Append(ToValue(std::move(element)));
    return array;
}

void ArrayNode::Append(Value value) {
    Attach(value, *this);
    elements_.push_back(std::move(value));
}

void ArrayNode::Append(const ObjectPtr& child) {
    elements_.emplace_back(Take(child, *this));
}

void ArrayNode::Append(const ArrayPtr& child) {
    elements_.emplace_back(Take(child, *this));
}

ArrayPtr ArrayNode::Clone() const {
    auto copy = std::make_shared<ArrayNode>();
    copy->elements_.reserve(elements_.size());
    for (const auto& element : elements_) copy->Append(CloneValue(element));
    return copy;
}

Node ToNode(const ObjectNode& object) {
    // Starts as an object and not as a null node, so an object without members is written as {}.
    Node node = Node::object();
    for (const auto& [key, value] : object.Members()) node[key] = ToNode(value);
    return node;
}

Node ToNode(const ArrayNode& array) {
    Node node = Node::array();
    for (const auto& element : array.Elements()) node.push_back(ToNode(element));
    return node;
}

Node ToNode(const Value& value) {
    return std::visit(
        Overload{[](const Node& scalar) { return scalar; }, [](const ObjectPtr& object) { return ToNode(*object); },
                 [](const ArrayPtr& array) { return ToNode(*array); }},
        value);
}

Value ToValue(Node node) {
    if (node.is_object()) return ObjectNode::From(std::move(node));
    if (node.is_array()) return ArrayNode::From(std::move(node));
    return node;
}

PlainValue ToPlain(const Node& node) {
    switch (node.type()) {
        case Node::value_t::null:
            return {nullptr};
        case Node::value_t::boolean:
            return {node.get<bool>()};
        case Node::value_t::number_integer:
            return {node.get<std::int64_t>()};
        case Node::value_t::number_unsigned: {
            auto value = node.get<std::uint64_t>();
            // The largest signed value, 9223372036854775807, still fits and stays an integer;
            // 9223372036854775808 becomes a double, and values above that can lose their last
            // digits.
            if (value <= static_cast<std::uint64_t>(INT64_MAX)) return {static_cast<std::int64_t>(value)};
            return {static_cast<double>(value)};
        }
        case Node::value_t::number_float:
            return {node.get<double>()};
        case Node::value_t::string: {
            const auto& text = node.get_ref<const std::string&>();
            // The date is tried first, so a caller expecting text must be ready for a TimePoint
            // when the text reads as a date.
            if (auto date = ParseDate(text)) return {*date};
            return {text};
        }
        default:
            return {node};
    }
}

PlainValue ToPlain(const Value& value) {
    if (const auto* scalar = std::get_if<Node>(&value)) return ToPlain(*scalar);
    // A container is copied whole into a library node, so changes to the result do not reach the
    // tree.
    return {ToNode(value)};
}

}  // namespace Korvane::Json
