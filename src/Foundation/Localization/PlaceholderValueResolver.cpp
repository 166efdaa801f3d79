/*
 * Picks the source of a placeholder's value by its kind and returns an empty result when that
 * source has none. The caller supplies the translations, the optional named values and the
 * positional list; nothing is kept between calls.
 */
#include "Foundation/Localization/PlaceholderValueResolver.h"

namespace Korvane::Translation::PlaceholderValueResolver {

Maybe<std::string> GetValueForPlaceholder(const Placeholder& placeholder, const TranslationMap& translationKeysMap,
                                          const Parameters* namedValuesMap,
                                          std::span<const ParameterValue> positionalValues) {
    // This test must come first: a translation-id placeholder also has a name, so the next test
    // would look it up among the named values.
    if (placeholder.IsTranslationKey) return GetValueForTranslationKey(placeholder, translationKeysMap);
    if (placeholder.IsNamed()) return GetValueForNamedParameter(placeholder, namedValuesMap);
    if (placeholder.IsPositional()) {
        return GetValueForPositionalParameter(placeholder, positionalValues)
            .OrElse(GetValueForPositionalParameter(placeholder, namedValuesMap));
    }
    return {};
}

Maybe<std::string> GetValueForTranslationKey(const Placeholder& placeholder, const TranslationMap& translationKeysMap) {
    // KeyName() upper-cases the name because the parsed translations are stored under upper-cased
    // ids.
    return translationKeysMap.Get(placeholder.KeyName());
}

Maybe<std::string> GetValueForNamedParameter(const Placeholder& placeholder, const Parameters* namedValuesMap) {
    if (!namedValuesMap) return {};
    return namedValuesMap->Get(placeholder.Name).Select([](const ParameterValue& v) { return v.Text(); });
}

Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder,
                                                  std::span<const ParameterValue> positionalValues) {
    // Position 2 needs a list of at least three values. A negative or too large position gives an
    // empty result, which lets the named map be tried.
    if (placeholder.Position < 0 || static_cast<std::size_t>(placeholder.Position) >= positionalValues.size()) {
        return {};
    }
    return positionalValues[static_cast<std::size_t>(placeholder.Position)].Text();
}

Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder, const Parameters* namedValuesMap) {
    if (!namedValuesMap) return {};
    // The key is the whole placeholder, such as "@%1", which is the form
    // MixedParamsBuilder::positionKeyAt writes.
    return namedValuesMap->Get(placeholder.Text).Select([](const ParameterValue& v) { return v.Text(); });
}

}  // namespace Korvane::Translation::PlaceholderValueResolver
