/*
 * Derives the system language from the POSIX locale variables of the environment. The chosen
 * variable's value is reduced to its language code, which is then looked up in a fixed table.
 */
#include "Foundation/Localization/SystemLanguage.h"

#include <cstdlib>
#include <string>

#include "Platform/Text/Ascii.h"

namespace Korvane::Generic {

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // Keeps what stands before the first separator: "es_ES.UTF-8" and "es-ES" both give "es".
    // Without a separator the whole name is the code, so "C" becomes "c", which matches no entry.
    const std::string code = Text::ToLowerAscii(locale.substr(0, locale.find_first_of("_.@-")));
    struct Pair {
        std::string_view code;
        SystemLanguage language;
    };
    // Norwegian has three entries because a locale may name the language as a whole (no) or one of
    // its written forms (nb, nn).
    static constexpr Pair codes[] = {
        {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},    {"ca", SystemLanguage::Catalan},
        {"zh", SystemLanguage::Chinese},    {"da", SystemLanguage::Danish},    {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},     {"el", SystemLanguage::Greek},     {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},    {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},   {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},    {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},
    };
    for (const auto& pair : codes) {
        if (pair.code == code) return pair.language;
    }
    return SystemLanguage::Unknown;
}

SystemLanguage CurrentSystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable counts as unset. The first non-empty one decides even when its
        // language is unknown: LC_ALL=C gives Unknown whatever LANG holds.
        if (const char* value = std::getenv(variable); value && *value) return SystemLanguageFromLocale(value);
    }
    return SystemLanguage::Unknown;
}

}  // namespace Korvane::Generic
