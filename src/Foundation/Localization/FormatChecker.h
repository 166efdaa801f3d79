#pragma once

#include <string_view>

namespace Korvane::Translation {

namespace FormatChecker {

// Whether the selected language's text is in the semicolon form: its first line is exactly "TID ID;" and
// two ASCII letters. The fallback text is not consulted.
bool IsLocalizationFormat(std::string_view selectedLanguage, std::string_view fallbackLanguage);

}  // namespace FormatChecker
}  // namespace Korvane::Translation
