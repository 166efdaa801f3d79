/*
 * Holds the process-wide translator in one slot that initialising replaces, SetTranslator
 * overwrites and GetTranslator reads.
 */
#include "Foundation/Localization/TranslatorProvider.h"

#include "Foundation/Localization/TranslatorLoader.h"

namespace Korvane::EngineTranslationClient {
namespace {

// The slot is created on first use, so it does not depend on the order in which static objects are
// initialised.
std::shared_ptr<Translation::Translator>& translatorInstance() {
    static std::shared_ptr<Translation::Translator> instance;
    return instance;
}

}  // namespace

void TranslatorProvider::InitTranslator(std::string_view selectedLanguage) {
    InitTranslator(selectedLanguage, std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot()));
}

void TranslatorProvider::InitTranslator(std::string_view selectedLanguage,
                                        std::shared_ptr<const Storage::Resources> resources) {
    auto loader = TranslatorLoader::FromAsset(TranslatorConfig::ResourcePath, std::move(resources));
    // The assignment comes after all loading and parsing, so an exception leaves the slot
    // untouched.
    translatorInstance() = loader.GetTranslatorFor(selectedLanguage);
}

std::shared_ptr<Translation::Translator> TranslatorProvider::GetTranslator() {
    // The caller gets shared ownership, so a translator it holds stays alive after being replaced
    // here, but it does not follow the change.
    return translatorInstance();
}

void TranslatorProvider::SetTranslator(std::shared_ptr<Translation::Translator> translator) {
    translatorInstance() = std::move(translator);
}

}  // namespace Korvane::EngineTranslationClient
