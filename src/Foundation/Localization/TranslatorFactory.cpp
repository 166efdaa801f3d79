/*
 * Chooses the parser for the three language texts, merges them into one map and gives that map to
 * a new translator.
 */
#include "Foundation/Localization/TranslatorFactory.h"

#include "Foundation/Localization/FormatChecker.h"
#include "Foundation/Localization/TranslationDataParser.h"

namespace Korvane::Translation {

std::shared_ptr<DefaultTranslator> TranslatorFactory::Create(const std::string& selectedLanguageData,
                                                             const std::string& fallbackLanguageData,
                                                             const std::string& templatesData) {
    // The order matters: Parse reads this list from the back, so the selected language is stored
    // last and wins.
    const std::vector<std::string> data{selectedLanguageData, fallbackLanguageData, templatesData};
    std::shared_ptr<TranslationMap> translation;
    // The templates take no part in this choice, yet they are read by the chosen parser, so they
    // must share its form.
    if (FormatChecker::IsLocalizationFormat(selectedLanguageData, fallbackLanguageData)) {
        translation = CsvTranslationDataParser().Parse(data);
    } else {
        translation = LokaliseTranslationDataParser().Parse(data);
    }
    return std::make_shared<DefaultTranslator>(std::move(translation));
}

}  // namespace Korvane::Translation
