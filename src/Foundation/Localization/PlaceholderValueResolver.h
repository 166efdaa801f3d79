#pragma once

#include <span>
#include <string>

#include "Foundation/Collections/Map.h"
#include "Foundation/Localization/MixedParams.h"
#include "Foundation/Localization/Placeholder.h"
#include "Platform/Maybe.h"

namespace Korvane::Translation {

using TranslationMap = Collections::Map<std::string, std::string>;

// Finds the value of one placeholder. The first rule that applies decides: a translation-id placeholder
// takes the translation, a named one the named value (case-sensitive), a positional one the list element
// or else the named value stored under its own text ("@%1").
namespace PlaceholderValueResolver {

Maybe<std::string> GetValueForPlaceholder(const Placeholder& placeholder, const TranslationMap& translationKeysMap,
                                          const Parameters* namedValuesMap,
                                          std::span<const ParameterValue> positionalValues);

Maybe<std::string> GetValueForTranslationKey(const Placeholder& placeholder, const TranslationMap& translationKeysMap);
Maybe<std::string> GetValueForNamedParameter(const Placeholder& placeholder, const Parameters* namedValuesMap);
Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder,
                                                  std::span<const ParameterValue> positionalValues);
Maybe<std::string> GetValueForPositionalParameter(const Placeholder& placeholder, const Parameters* namedValuesMap);

}  // namespace PlaceholderValueResolver
}  // namespace Korvane::Translation
