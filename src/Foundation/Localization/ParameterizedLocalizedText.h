#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/LocalizedTextBehaviour.h"

namespace Korvane::EngineTranslationClient {

// Rewrites the text component of its object with a parameterised translation whenever its owner asks.
// An object without a text component fails each refresh with Errors::InvalidLocalizedText.
class ParameterizedLocalizedText final : public LocalizedTextBehaviour {
public:
    void RefreshByName(const Translation::Parameters& parameters);
    void RefreshWith(const Translation::MixedParams& mixedParams);
    void RefreshByPosition(const std::vector<Translation::ParameterValue>& parameters);
    void RefreshByNameWithKey(std::string_view key, const Translation::Parameters& parameters);
    void RefreshWithParamsAndKey(std::string_view key, const Translation::MixedParams& mixedParams);
    void RefreshByPositionWithKey(std::string_view key, const std::vector<Translation::ParameterValue>& parameters);

private:
    void Show(const std::string& text);
};

}  // namespace Korvane::EngineTranslationClient
