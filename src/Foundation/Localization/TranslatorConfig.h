#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Korvane::EngineTranslationClient {

// Where the translation files are: the configuration record at "Translator/config".
struct TranslatorConfig {
    static constexpr const char* ResourcePath = "Translator/config";

    std::string FilesPath = "Translator/Languages";
    std::string FallbackLanguage = "en";
    std::string TextTemplatesPath;  // a whole resource path; empty means no templates

    // A field the record lacks keeps its default; a field that is not a text is a ResourceFormatError.
    static TranslatorConfig FromRecord(const nlohmann::json& record);

    friend bool operator==(const TranslatorConfig&, const TranslatorConfig&) = default;
};

}  // namespace Korvane::EngineTranslationClient
