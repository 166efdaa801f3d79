/*
 * Both conversions decode UTF-8 into ICU's UTF-16 string, map the case there and encode the result
 * again.
 */
#include "Platform/Text/Case.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace Korvane::Text {

std::string ToUpper(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    // ICU maps whole strings, not single characters, so the result can be longer than the input:
    // "ß" becomes "SS".
    text.toUpper(icu::Locale::getRoot());
    std::string result;
    text.toUTF8String(result);
    return result;
}

std::string ToLower(std::string_view utf8) {
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    text.toLower(icu::Locale::getRoot());
    std::string result;
    text.toUTF8String(result);
    return result;
}

}  // namespace Korvane::Text
