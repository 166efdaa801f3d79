/*
 * Writes a translation with its values filled in to the object's text component. The refresh
 * methods without a key pass the component's own Tid() to their WithKey counterparts, which obtain
 * the finished text and hand it to Show.
 */
#include "Foundation/Localization/ParameterizedLocalizedText.h"

#include "Foundation/Localization/TextComponent.h"

namespace Korvane::EngineTranslationClient {

void ParameterizedLocalizedText::Show(const std::string& text) {
    // The text component is looked up anew on each call and no reference to it is kept. Callers
    // build the text first, so a missing component is reported only after the translation was
    // produced.
    TextOf(*this).SetText(text);
}

void ParameterizedLocalizedText::RefreshByName(const Translation::Parameters& parameters) {
    RefreshByNameWithKey(Tid(), parameters);
}

void ParameterizedLocalizedText::RefreshWith(const Translation::MixedParams& mixedParams) {
    RefreshWithParamsAndKey(Tid(), mixedParams);
}

void ParameterizedLocalizedText::RefreshByPosition(const std::vector<Translation::ParameterValue>& parameters) {
    RefreshByPositionWithKey(Tid(), parameters);
}

void ParameterizedLocalizedText::RefreshByNameWithKey(std::string_view key, const Translation::Parameters& parameters) {
    Show(GetLocalizedTextByNameWithKey(key, parameters));
}

void ParameterizedLocalizedText::RefreshWithParamsAndKey(std::string_view key,
                                                         const Translation::MixedParams& mixedParams) {
    Show(GetLocalizedTextWithParamsAndKey(key, mixedParams));
}

void ParameterizedLocalizedText::RefreshByPositionWithKey(std::string_view key,
                                                          const std::vector<Translation::ParameterValue>& parameters) {
    Show(GetLocalizedTextByPositionWithKey(key, parameters));
}

}  // namespace Korvane::EngineTranslationClient
