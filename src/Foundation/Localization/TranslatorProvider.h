#pragma once

#include <memory>
#include <string_view>

#include "Foundation/Localization/Translator.h"
#include "Platform/Storage/Resources.h"

namespace Korvane::EngineTranslationClient {

// Keeps the one translator every screen uses.
namespace TranslatorProvider {

// Builds the translator of the language from the shipped resources and keeps it in place of the earlier
// one. On failure (LanguageNotFoundException, TranslationFormatError, ResourceFormatError) the kept
// translator stays as it was.
void InitTranslator(std::string_view selectedLanguage);
void InitTranslator(std::string_view selectedLanguage, std::shared_ptr<const Storage::Resources> resources);

// The kept translator; null before the first InitTranslator.
std::shared_ptr<Translation::Translator> GetTranslator();
// Puts a translator in place (start-up with other resources, tests); null empties the slot.
void SetTranslator(std::shared_ptr<Translation::Translator> translator);

}  // namespace TranslatorProvider
}  // namespace Korvane::EngineTranslationClient
