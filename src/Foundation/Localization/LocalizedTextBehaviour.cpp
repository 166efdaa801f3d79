/*
 * Passes a scene text's requests on to the kept translator. The methods without a key put in the
 * component's own id and call their counterparts with a key, which fetch the translator anew each
 * time. A translator set later is thus used from the next request on.
 */
#include "Foundation/Localization/LocalizedTextBehaviour.h"

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::EngineTranslationClient {
namespace {

// Returns a shared hold, so the translator lives until the call on it ends, even if the provider
// lets go of it meanwhile. The null test is made here for all requests.
std::shared_ptr<Translation::Translator> KeptTranslator() {
    auto translator = TranslatorProvider::GetTranslator();
    if (!translator) throw Errors::TranslatorNotInitialized();
    return translator;
}

}  // namespace

std::string LocalizedTextBehaviour::GetLocalizedText() const {
    return GetLocalizedTextWithKey(tid_);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWithKey(std::string_view key) const {
    // The key given is used instead of the component's id, which stays as it was.
    return KeptTranslator()->Translate(key);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByName(const Translation::Parameters& parameters) const {
    return GetLocalizedTextByNameWithKey(tid_, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByNameWithKey(std::string_view key,
                                                                  const Translation::Parameters& parameters) const {
    return KeptTranslator()->TranslateByName(key, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWith(const Translation::MixedParams& mixedParams) const {
    return GetLocalizedTextWithParamsAndKey(tid_, mixedParams);
}

std::string LocalizedTextBehaviour::GetLocalizedTextWithParamsAndKey(
    std::string_view key, const Translation::MixedParams& mixedParams) const {
    // The parameters go on unchanged; filling them into the text is left to the translator.
    return KeptTranslator()->TranslateByName(key, mixedParams);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByPosition(
    const std::vector<Translation::ParameterValue>& parameters) const {
    return GetLocalizedTextByPositionWithKey(tid_, parameters);
}

std::string LocalizedTextBehaviour::GetLocalizedTextByPositionWithKey(
    std::string_view key, const std::vector<Translation::ParameterValue>& parameters) const {
    return KeptTranslator()->TranslateByPosition(key, parameters);
}

}  // namespace Korvane::EngineTranslationClient
