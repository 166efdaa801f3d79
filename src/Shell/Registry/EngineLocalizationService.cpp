/*
 * Looks ids up in one translator fixed at construction, so a translator made current later is not
 * picked up. A missing translation is recognised from the answer's text alone.
 */
#include "Shell/Registry/EngineLocalizationService.h"

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Text/Ascii.h"

namespace Korvane::Tallorin::Shell::Registry {

EngineLocalizationService::EngineLocalizationService()
    : EngineLocalizationService(EngineTranslationClient::TranslatorProvider::GetTranslator()) {}

EngineLocalizationService::EngineLocalizationService(std::shared_ptr<Translation::Translator> translator)
    : translator_(std::move(translator)) {}

std::string EngineLocalizationService::Translate(const std::string& key) {
    return translator_->Translate(key);
}

std::string EngineLocalizationService::TranslateWithDefault(const std::string& key, const std::string& defaultText) {
    // One look-up: an id without a translation answers with itself in upper case.
    std::string text = Translate(key);
    // For the id "shop_title" the answer "SHOP_TITLE" gives the default text, and "Shop" is
    // returned as it is.
    return text != Text::ToUpperAscii(key) ? text : defaultText;
}

// Costs a full look-up; TranslateWithDefault needs no such check before it.
bool EngineLocalizationService::KeyExist(const std::string& key) {
    return Translate(key) != Text::ToUpperAscii(key);
}

}  // namespace Korvane::Tallorin::Shell::Registry
