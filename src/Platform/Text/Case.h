#pragma once

#include <string>
#include <string_view>

namespace Korvane::Text {

// Upper-cases UTF-8 text by Unicode's locale-independent rules (ICU root locale): the one rule for board
// letters and words, so that "ñ", "ç" or "ё" match their tiles whatever the device's language.
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

// Upper-cases only the ASCII letters a-z; everything else is kept byte for byte. For identifiers such as
// translation keys, which must not change with the device's locale.
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

// Number of UTF-16 code units of the UTF-8 text (the length the original platform's strings report).
std::size_t Utf16Length(std::string_view utf8);

}  // namespace Korvane::Text
