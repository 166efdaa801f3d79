/*
 * Reads typed members out of a JSON object node that several wrappers may share. Each scalar
 * getter goes through Read, which finds the member with Member and converts it with FromNode, so a
 * missing name and a wrong type throw different exceptions. GetJsonObject converts nothing and
 * wraps the nested node itself, so a write through its result shows here too.
 */
#include "Foundation/Json/JsonObject.h"

#include <cctype>

namespace Korvane::Json {

JsonObject JsonObject::FromJson(std::string_view text) {
    Node node = ParseNode(text);
    if (!node.is_object()) throw JsonReaderException("the JSON text is not an object");
    return JsonObject(ObjectNode::From(std::move(node)));
}

JsonObject JsonObject::CreateFrom(Node node) {
    if (!node.is_object()) throw JsonSerializationException("the node is not an object");
    return JsonObject(ObjectNode::From(std::move(node)));
}

const Value& JsonObject::Member(const std::string& key) const {
    const Value* value = node_->Find(key);
    if (!value) throw Errors::ObjectNotFoundException(key);
    return *value;
}

Maybe<std::string> JsonObject::GetString(const std::string& key) const {
    return Read<Maybe<std::string>>(key);
}
std::int32_t JsonObject::GetInt(const std::string& key) const {
    // Reads 64 bits and keeps the low half, so 4294967297 gives 1 and 3000000000 gives -1294967296
    // instead of an exception.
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
    const auto* object = std::get_if<ObjectPtr>(&Member(key));
    if (!object) throw Errors::InvalidObjectTypeException(key);
    return JsonObject(*object);
}

std::string JsonObject::GetUri(const std::string& key) const {
    std::string text = Read<std::string>(key);
    // scheme ":" rest, as an absolute URI starts
    auto colon = text.find(':');
    // The scheme must open with a letter, so ":x" and "1a:x" are refused; the colon test runs
    // first and keeps text[0] from being read on an empty text.
    bool valid = colon != std::string::npos && colon > 0 && std::isalpha(static_cast<unsigned char>(text[0]));
    for (std::size_t i = 1; valid && i < colon; ++i) {
        char c = text[i];
        valid = std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    }
    // Refuses spaces and control characters anywhere in the text; the cast keeps UTF-8 bytes above
    // 0x7F from counting as negative.
    for (char c : text) valid = valid && static_cast<unsigned char>(c) > 0x20;
    if (!valid) throw Errors::InvalidObjectTypeException(key);
    return text;
}

PlainMap JsonObject::Entries() const {
    PlainMap entries;
    entries.reserve(node_->Members().size());
    for (const auto& [name, value] : node_->Members()) entries.push_back({name, ToPlain(value)});
    return entries;
}

namespace detail {

std::string TextForm(const Node& node) {
    if (node.is_string()) return node.get<std::string>();
    return WriteNode(node);
}

bool SameDay(TimePoint a, TimePoint b) {
    using namespace std::chrono;
    // floor rounds down before 1970 too, so each time falls into its own UTC day; a plain cast
    // would join the days on both sides of the epoch.
    return floor<days>(a) == floor<days>(b);
}

}  // namespace detail

}  // namespace Korvane::Json
