/*
 * Converts JSON nodes and texts into typed values along two paths. The exact-name path fetches a
 * member, takes its TextForm and leaves the parsing to the caller through ParseInt64, ParseInt32
 * or ParseBool. The record path goes through the Read overloads, which use the same parsers for
 * string values but turn an AnswerFormatError into the serialization error of WrongKind.
 */
#include "Services/Infrastructure/AnswerReading.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Korvane::Tallorin::Services::Infrastructure::AnswerReading {
namespace {

// Returns a view into the caller's text, so that text must outlive it. For " 42\n" the first kept
// index is 1 and the last is 2, which gives a length of 2; a text of blanks alone gives an empty
// view.
std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

[[noreturn]] void WrongKind(std::string_view name, std::string_view kind) {
    throw Json::JsonSerializationException("The member '" + std::string(name) + "' is not " + std::string(kind));
}

// Objects and arrays come out as their JSON text. The Read overload for strings turns them away
// before calling this; RequiredText and its siblings do not.
std::string TextForm(const Json::Node& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return Json::WriteNode(value);
}

template <class Integer>
Integer IntegerOf(const Json::Node& value, std::string_view name) {
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    // Unsigned values are tested first because is_number_integer is true for them as well, and one
    // above the signed 64-bit maximum would turn negative if read as int64.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high)) WrongKind(name, "an integer in range");
        return static_cast<Integer>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high) WrongKind(name, "an integer in range");
        return static_cast<Integer>(number);
    }
    if (value.is_number_float()) {
        // The upper bound is the negated minimum, a power of two that a double holds exactly; the
        // int64 maximum itself would round up to 2^63. For int32 the bound is 2147483648, so
        // 2147483647.0 passes and 2147483648.0 fails. A fraction such as 1.5 differs from its
        // floor, and so does NaN, which equals nothing.
        const double number = value.get<double>();
        // Beyond 2^63 a double no longer converts exactly; the range check keeps the cast defined.
        if (number != std::floor(number) || !(number >= static_cast<double>(low)) ||
            !(number < -static_cast<double>(low))) {
            WrongKind(name, "an integer in range");
        }
        const auto whole = static_cast<std::int64_t>(number);
        if (whole < low || whole > high) WrongKind(name, "an integer in range");
        return static_cast<Integer>(whole);
    }
    if (value.is_string()) {
        // Only the parser's error is translated here; the range error of WrongKind has another
        // type and passes through. For an int32 field "3000000000" is therefore reported as out of
        // range, while a text too long even for 64 bits is reported as no integer.
        try {
            const auto number = ParseInt64(value.get_ref<const std::string&>(), name);
            if (number < low || number > high) WrongKind(name, "an integer in range");
            return static_cast<Integer>(number);
        } catch (const AnswerFormatError&) {
            WrongKind(name, "an integer");
        }
    }
    WrongKind(name, "an integer");
}

}  // namespace

Json::Node ParseObject(std::string_view text) {
    Json::Node node = Json::ParseNode(text);
    // Valid JSON of another kind, null included, is refused here, so the lookups by name can count
    // on an object.
    if (!node.is_object()) throw Json::JsonReaderException("the JSON text is not an object");
    return node;
}

// A member holding null counts as present and gives the empty text, unlike in OptionalText.
Maybe<std::string> MemberText(const Json::Node& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) return {};
    return TextForm(*found);
}

Maybe<std::string> OptionalText(const Json::Node& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return {};
    return TextForm(*found);
}

// The reference points into the given object, which must outlive its use; the same holds for
// RequiredObject.
const Json::Node& RequiredMember(const Json::Node& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end()) throw Json::Errors::ObjectNotFoundException(std::string(name));
    return *found;
}

// Only a missing member throws; null gives the empty text, which fails later if it is parsed as a
// number or boolean.
std::string RequiredText(const Json::Node& object, std::string_view name) {
    return TextForm(RequiredMember(object, name));
}

const Json::Node& RequiredObject(const Json::Node& object, std::string_view name) {
    const auto& member = RequiredMember(object, name);
    if (!member.is_object()) throw Json::Errors::InvalidObjectTypeException(std::string(name));
    return member;
}

// from_chars takes a leading "-" but no "+", so the plus is removed by hand and "+-5" has to be
// refused separately. It also stops at the first character that is no digit, hence the comparison
// with the end: " +42 " gives 42, "4 2" fails. Overflow arrives as an error code, and the empty
// check comes first because front() needs a character.
std::int64_t ParseInt64(std::string_view text, std::string_view what) {
    std::string_view digits = TrimBlanks(text);
    const bool plus = !digits.empty() && digits.front() == '+';
    if (plus) digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || (plus && digits.front() == '-') || error != std::errc() || stop != end) {
        throw AnswerFormatError("The " + std::string(what) + " '" + std::string(text) + "' is not an integer");
    }
    return value;
}

// Parses in 64 bits first, so that "2147483648" is reported as out of range and not as malformed.
std::int32_t ParseInt32(std::string_view text, std::string_view what) {
    const auto value = ParseInt64(text, what);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw AnswerFormatError("The " + std::string(what) + " '" + std::string(text) + "' is out of range");
    }
    return static_cast<std::int32_t>(value);
}

// " TRUE " is accepted; "1", "0" and the empty text are not.
bool ParseBool(std::string_view text, std::string_view what) {
    const auto word = TrimBlanks(text);
    if (SameName(word, "true")) return true;
    if (SameName(word, "false")) return false;
    throw AnswerFormatError("The " + std::string(what) + " '" + std::string(text) + "' is not a boolean");
}

bool SameName(std::string_view a, std::string_view b) {
    // Equal lengths are what makes indexing b by a's positions valid.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

void RequireObject(const Json::Node& node, std::string_view what) {
    if (!node.is_object() && !node.is_null()) WrongKind(what, "an object");
}

void Read(const Json::Node& value, std::string_view name, std::int64_t& field) {
    field = IntegerOf<std::int64_t>(value, name);
}

void Read(const Json::Node& value, std::string_view name, std::int32_t& field) {
    field = IntegerOf<std::int32_t>(value, name);
}

// Numbers must be JSON integers: 1.0 is refused, and so is the text "1", since texts go through
// ParseBool.
void Read(const Json::Node& value, std::string_view name, bool& field) {
    if (value.is_boolean()) {
        field = value.get<bool>();
    } else if (value.is_number_integer()) {
        field = value.get<std::int64_t>() != 0;
    } else if (value.is_string()) {
        try {
            field = ParseBool(value.get_ref<const std::string&>(), name);
        } catch (const AnswerFormatError&) {
            WrongKind(name, "a boolean");
        }
    } else {
        WrongKind(name, "a boolean");
    }
}

void Read(const Json::Node& value, std::string_view name, std::string& field) {
    if (value.is_object() || value.is_array()) WrongKind(name, "a text");
    field = TextForm(value);
}

void Read(const Json::Node& value, std::string_view name, Maybe<std::string>& field) {
    if (value.is_null()) {
        // An explicit null clears the field, including a value that an earlier spelling of the
        // same member put there.
        field = {};
        return;
    }
    std::string text;
    Read(value, name, text);
    field = std::move(text);
}

// A null array gives an empty list, while a null element stays in its place as an empty text. The
// field is replaced only after every element has been read.
void Read(const Json::Node& value, std::string_view name, std::vector<std::string>& field) {
    field = ReadArray<std::string>(value, name, [name](const Json::Node& element) {
        std::string text;
        Read(element, name, text);
        return text;
    });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::AnswerReading
