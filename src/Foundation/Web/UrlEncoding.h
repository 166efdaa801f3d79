#pragma once

#include <string>
#include <string_view>

namespace Korvane::Web::Utilities {

// Every byte outside RFC 3986's unreserved characters as "%" and two upper-case hex digits.
std::string PercentEncode(std::string_view text);

// A value made safe as one path segment: percent-encoded, and a value of only dots ("." or "..") encoded
// too, so that no value can climb out of the path it was put in.
std::string EncodePathSegment(std::string_view text);

namespace StringExtensions {
// Replaces every occurrence of find in input by replace, literally. With matchWholeWord, find must be
// preceded by ":" (the placeholder's colon, which is replaced too) and not followed by a word character.
std::string SafeReplace(std::string_view input, std::string_view find, std::string_view replace, bool matchWholeWord);
}  // namespace StringExtensions

}  // namespace Korvane::Web::Utilities
