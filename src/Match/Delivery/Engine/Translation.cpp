/*
 * Looks the translator up anew on each call, so a call that threw for lack of one can succeed
 * later without any reset here.
 */
#include "Match/Delivery/Engine/Translation.h"

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

std::string Translate(std::string_view key) {
    auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    if (!translator) throw EngineTranslationClient::Errors::TranslatorNotInitialized();
    return translator->Translate(key);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
