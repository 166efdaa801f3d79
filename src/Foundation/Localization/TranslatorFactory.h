#pragma once

#include <memory>
#include <string>

#include "Foundation/Localization/DefaultTranslator.h"

namespace Korvane::Translation {

namespace TranslatorFactory {

// A translator from the three whole texts, all read in the form of the selected language's text.
std::shared_ptr<DefaultTranslator> Create(const std::string& selectedLanguageData,
                                          const std::string& fallbackLanguageData, const std::string& templatesData);

}  // namespace TranslatorFactory
}  // namespace Korvane::Translation
