#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"
#include "Services/ServiceError.h"

// Reading the backend's answers. Two rules meet here:
// - the builders read a member by its exact name, as its text form (a JSON string as its characters, a number
//   in decimal, true and false as "True" and "False", null as the empty text) and parse that text;
// - the wire records take their members in any letter case (the later of two spellings wins), keep their
//   defaults for absent ones and ignore members they lack, converting values the way the JSON reader does.
// Text that is not JSON is a JsonReaderException, a missing member an ObjectNotFoundException, a member of the
// wrong kind a JsonSerializationException, a text that does not parse an AnswerFormatError.
namespace Korvane::Tallorin::Services::Infrastructure {

// A member's text that is not the number or boolean the answer needs.
class AnswerFormatError final : public ServiceError {
public:
    explicit AnswerFormatError(const std::string& message) : ServiceError(message) {}
    std::string_view TypeName() const override { return "AnswerFormatError"; }
};

namespace AnswerReading {

// The JSON object of a text.
Json::Node ParseObject(std::string_view text);

// ---- exact names, text form ----------------------------------------------------------------------------
// Absent when the object lacks the member.
Maybe<std::string> MemberText(const Json::Node& object, std::string_view name);
// Absent when the object lacks the member or holds null there.
Maybe<std::string> OptionalText(const Json::Node& object, std::string_view name);
// ObjectNotFoundException when the object lacks the member.
std::string RequiredText(const Json::Node& object, std::string_view name);
// The member itself; ObjectNotFoundException when the object lacks it.
const Json::Node& RequiredMember(const Json::Node& object, std::string_view name);
// The member's object; ObjectNotFoundException when missing, InvalidObjectTypeException when not an object.
const Json::Node& RequiredObject(const Json::Node& object, std::string_view name);

// Decimal integers with an optional sign and surrounding blanks; booleans as "true" or "false" in any case.
// AnswerFormatError naming `what` otherwise.
std::int64_t ParseInt64(std::string_view text, std::string_view what);
std::int32_t ParseInt32(std::string_view text, std::string_view what);
bool ParseBool(std::string_view text, std::string_view what);

// ---- wire records ----------------------------------------------------------------------------------------
// ASCII letters compared without their case.
bool SameName(std::string_view a, std::string_view b);
// JsonSerializationException unless the node is an object; null counts as an empty one.
void RequireObject(const Json::Node& node, std::string_view what);

// A value into a record's field. Integers from JSON integers, integral floats or decimal texts, in range;
// booleans from JSON booleans, integers (non-zero is true) or "true"/"false" texts; texts from strings,
// numbers and booleans, null giving the empty (or absent) text.
void Read(const Json::Node& value, std::string_view name, std::int64_t& field);
void Read(const Json::Node& value, std::string_view name, std::int32_t& field);
void Read(const Json::Node& value, std::string_view name, bool& field);
void Read(const Json::Node& value, std::string_view name, std::string& field);
void Read(const Json::Node& value, std::string_view name, Maybe<std::string>& field);
// An array of texts, each converted as a text field is.
void Read(const Json::Node& value, std::string_view name, std::vector<std::string>& field);

// The elements of an array member, each read by `read`; null reads as no elements.
template <class T, class ReadOne>
std::vector<T> ReadArray(const Json::Node& value, std::string_view name, ReadOne readOne) {
    std::vector<T> result;
    if (value.is_null()) return result;
    if (!value.is_array())
        throw Json::JsonSerializationException("The member '" + std::string(name) + "' is not an array");
    result.reserve(value.size());
    for (const auto& element : value) result.push_back(readOne(element));
    return result;
}

// A nested record reads itself with its own FromJson.
template <class T>
requires requires(const Json::Node& node) {
    T::FromJson(node);
}
void Read(const Json::Node& value, std::string_view /*name*/, T& field) {
    field = T::FromJson(value);
}
template <class T>
void Read(const Json::Node& value, std::string_view name, std::vector<T>& field) {
    field = ReadArray<T>(value, name, [](const Json::Node& element) { return T::FromJson(element); });
}

// A record of the given fields (Json::Field(name, &Record::member)) from an object; null gives the defaults.
template <class Record, class... Fields>
Record ReadRecord(const Json::Node& object, std::string_view what, const Fields&... fields) {
    RequireObject(object, what);
    Record record{};
    if (object.is_null()) return record;
    for (auto member = object.begin(); member != object.end(); ++member) {
        const std::string& key = member.key();
        (void)((SameName(key, fields.Name) && (Read(member.value(), fields.Name, record.*(fields.Member)), true)) ||
               ...);
    }
    return record;
}

}  // namespace AnswerReading
}  // namespace Korvane::Tallorin::Services::Infrastructure
