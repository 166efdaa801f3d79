/*
 * Tells the semicolon form of a translation text by its first line alone.
 */
#include "Foundation/Localization/FormatChecker.h"

namespace Korvane::Translation {

bool FormatChecker::IsLocalizationFormat(std::string_view selectedLanguage, std::string_view) {
    // Without a line break the whole text is the first line. "TID ID;EN" has 7 + 2 characters and
    // passes; a carriage return at its end makes 10 and fails.
    const std::string_view firstLine = selectedLanguage.substr(0, selectedLanguage.find('\n'));
    constexpr std::string_view header = "TID ID;";
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    return firstLine.size() == header.size() + 2 && firstLine.starts_with(header) &&
           isLetter(firstLine[header.size()]) && isLetter(firstLine[header.size() + 1]);
}

}  // namespace Korvane::Translation
