/*
 * Builds the translator configuration from a JSON record, starting from the struct's defaults and
 * replacing just the fields that the record holds.
 */
#include "Foundation/Localization/TranslatorConfig.h"

#include <nlohmann/json.hpp>

#include "Platform/Storage/Resources.h"

namespace Korvane::EngineTranslationClient {
namespace {

void ReadField(const nlohmann::json& record, const char* name, std::string& field) {
    auto it = record.find(name);
    if (it == record.end()) return;
    // A field that is present must be a string; even a JSON null is refused rather than treated as
    // absent.
    if (!it->is_string()) {
        throw Storage::ResourceFormatError(std::string("The translator configuration field ") + name +
                                           " is not a text.");
    }
    field = it->get<std::string>();
}

}  // namespace

TranslatorConfig TranslatorConfig::FromRecord(const nlohmann::json& record) {
    // Checked first because the field lookups below expect an object; an array or a bare string is
    // refused here.
    if (!record.is_object()) throw Storage::ResourceFormatError("The translator configuration is not a record.");
    TranslatorConfig config;
    ReadField(record, "FilesPath", config.FilesPath);
    ReadField(record, "FallbackLanguage", config.FallbackLanguage);
    ReadField(record, "TextTemplatesPath", config.TextTemplatesPath);
    return config;
}

}  // namespace Korvane::EngineTranslationClient
