#pragma once

#include <string>
#include <string_view>

namespace Korvane::Text {

// Upper-cases UTF-8 text by Unicode's locale-independent rules (ICU root locale): the one rule for board
// letters and words, so that "ñ", "ç" or "ё" match their tiles whatever the device's language.
std::string ToUpper(std::string_view utf8);
std::string ToLower(std::string_view utf8);

}  // namespace Korvane::Text
