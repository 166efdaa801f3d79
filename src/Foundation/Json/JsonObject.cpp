#include "Foundation/Json/JsonObject.h"

#include <cctype>

namespace Korvane::Json {

std::shared_ptr<NodeHandle> NodeHandle::Own(Node node) {
    return std::shared_ptr<NodeHandle>(new NodeHandle(std::make_shared<Node>(std::move(node)), Node::json_pointer()));
}

Node& NodeHandle::Get() const {
    if (path_.empty()) return *root_;
    try {
        return root_->at(path_);
    } catch (const nlohmann::json::exception&) {
        throw JsonSerializationException("the node is no longer in its document");
    }
}

std::shared_ptr<NodeHandle> NodeHandle::Child(const std::shared_ptr<NodeHandle>& parent, const std::string& key) {
    return std::shared_ptr<NodeHandle>(new NodeHandle(parent->root_, parent->path_ / key));
}

std::shared_ptr<NodeHandle> NodeHandle::Child(const std::shared_ptr<NodeHandle>& parent, std::size_t index) {
    return std::shared_ptr<NodeHandle>(new NodeHandle(parent->root_, parent->path_ / index));
}

void NodeHandle::Adopt(const std::shared_ptr<NodeHandle>& child, Node::json_pointer childPath) const {
    if (!child->path_.empty() || child->root_ == root_) return;
    child->root_ = root_;
    child->path_ = std::move(childPath);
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
            if (value <= static_cast<std::uint64_t>(INT64_MAX)) return {static_cast<std::int64_t>(value)};
            return {static_cast<double>(value)};
        }
        case Node::value_t::number_float:
            return {node.get<double>()};
        case Node::value_t::string: {
            const auto& text = node.get_ref<const std::string&>();
            if (auto date = ParseDate(text)) return {*date};
            return {text};
        }
        default:
            return {node};
    }
}

JsonObject JsonObject::FromJson(std::string_view text) {
    Node node = ParseNode(text);
    if (!node.is_object()) throw JsonReaderException("the JSON text is not an object");
    return JsonObject(NodeHandle::Own(std::move(node)));
}

JsonObject JsonObject::CreateFrom(std::shared_ptr<NodeHandle> node) {
    if (!node->Get().is_object()) throw JsonSerializationException("the node is not an object");
    return JsonObject(std::move(node));
}

const Node& JsonObject::Member(const std::string& key) const {
    const Node& node = GetJObject();
    auto it = node.find(key);
    if (it == node.end()) throw Errors::ObjectNotFoundException(key);
    return *it;
}

void JsonObject::Append(const std::string& key, Node node) const {
    GetJObject()[key] = std::move(node);
}

void JsonObject::AppendAdopted(const std::string& key, const std::shared_ptr<NodeHandle>& child) const {
    Node copy = child->Get();  // the child may live inside this very object
    GetJObject()[key] = std::move(copy);
    handle_->Adopt(child, Node::json_pointer(handle_->Path()) / key);
}

Maybe<std::string> JsonObject::GetString(const std::string& key) const {
    return Read<Maybe<std::string>>(key);
}
std::int32_t JsonObject::GetInt(const std::string& key) const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Read<std::int64_t>(key)));
}
bool JsonObject::GetBool(const std::string& key) const {
    return Read<bool>(key);
}
float JsonObject::GetFloat(const std::string& key) const {
    return static_cast<float>(Read<double>(key));
}
TimePoint JsonObject::GetDateTime(const std::string& key) const {
    return Read<TimePoint>(key);
}
TimeSpan JsonObject::GetTimeSpan(const std::string& key) const {
    return Read<TimeSpan>(key);
}
std::int64_t JsonObject::GetLong(const std::string& key) const {
    return Read<std::int64_t>(key);
}
char32_t JsonObject::GetChar(const std::string& key) const {
    return Read<char32_t>(key);
}

JsonObject JsonObject::GetJsonObject(const std::string& key) const {
    if (!Member(key).is_object()) throw Errors::InvalidObjectTypeException(key);
    return JsonObject(NodeHandle::Child(handle_, key));
}

std::string JsonObject::GetUri(const std::string& key) const {
    std::string text = Read<std::string>(key);
    // scheme ":" rest, as an absolute URI starts
    auto colon = text.find(':');
    bool valid = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(text[0]));
    for (std::size_t i = 1; valid && i < colon; ++i) {
        char c = text[i];
        valid = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    }
    for (char c : text) valid = valid && static_cast<unsigned char>(c) > 0x20;
    if (!valid) throw Errors::InvalidObjectTypeException(key);
    return text;
}

bool JsonObject::ContainsKey(const std::string& key) const {
    return GetJObject().contains(key);
}

void JsonObject::Remove(const std::string& key) const {
    GetJObject().erase(key);
}

PlainMap JsonObject::Entries() const {
    PlainMap entries;
    for (const auto& [name, value] : GetJObject().items()) entries.push_back({name, ToPlain(value)});
    return entries;
}

namespace detail {

std::string TextForm(const Node& node) {
    if (node.is_string()) return node.get<std::string>();
    return WriteNode(node);
}

bool SameDay(TimePoint a, TimePoint b) {
    using namespace std::chrono;
    return floor<days>(a) == floor<days>(b);
}

}  // namespace detail

}  // namespace Korvane::Json
