/*
 * Turns a device language into the code that picks the translation file or the board's dictionary.
 * The functions without a parameter read the current device language and hand it to their
 * counterparts with one. These look it up in the table and fall back to English.
 */
#include "Foundation/Localization/EngineApplicationLanguage.h"

#include <memory>

#include "Foundation/Collections/Map.h"

namespace Korvane::Generic::EngineApplicationLanguage {
namespace {

using LanguageTable = Collections::Map<SystemLanguage, std::string>;

// Both tables, device language to application code and to board code, hold the same thirteen pairs.
std::shared_ptr<LanguageTable> languages() {
    // The table is built anew on each call, so no state is shared between look-ups. A language
    // without a row here counts as English, even if it has a constant in the header.
    return LanguageTable::Of({
        {SystemLanguage::Spanish, std::string(spanish)},
        {SystemLanguage::English, std::string(english)},
        {SystemLanguage::Portuguese, std::string(portuguese)},
        {SystemLanguage::French, std::string(french)},
        {SystemLanguage::German, std::string(german)},
        {SystemLanguage::Italian, std::string(italian)},
        {SystemLanguage::Russian, std::string(russian)},
        {SystemLanguage::Norwegian, std::string(norwegian)},
        {SystemLanguage::Swedish, std::string(swedish)},
        {SystemLanguage::Turkish, std::string(turkish)},
        {SystemLanguage::Dutch, std::string(netherlands)},
        {SystemLanguage::Catalan, std::string(catalan)},
        {SystemLanguage::Basque, std::string(basque)},
    });
}

std::shared_ptr<LanguageTable> boardLanguages() {
    // Changing a row for the application therefore changes the board's code as well.
    return languages();
}

}  // namespace

std::string GetApplicationLanguageCode() {
    return GetLanguageCodeString(CurrentSystemLanguage());
}

std::string GetLanguageCodeString(SystemLanguage systemLanguage) {
    // Catalan gives "ca"; a language without a row, such as Unknown, gives "en".
    return languages()->Get(systemLanguage).Or(std::string(english));
}

std::string GetBoardLanguage() {
    return GetBoardLanguageCode(CurrentSystemLanguage());
}

std::string GetBoardLanguageCode(SystemLanguage systemLanguage) {
    return boardLanguages()->Get(systemLanguage).Or(std::string(english));
}

}  // namespace Korvane::Generic::EngineApplicationLanguage
