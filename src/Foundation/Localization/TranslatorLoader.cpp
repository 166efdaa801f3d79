/*
 * Loads the language texts that a configuration points to and has the factory build a translator
 * from them. The configuration and the fallback text are fixed when the loader is built; the
 * selected text and the templates are read on each GetTranslatorFor call. The file reads go
 * through Load, which turns a missing resource into an exception.
 */
#include "Foundation/Localization/TranslatorLoader.h"

#include <nlohmann/json.hpp>

#include "Foundation/Localization/TranslatorFactory.h"

TranslatorLoader TranslatorLoader::FromAsset(std::string_view path,
                                             std::shared_ptr<const Korvane::Storage::Resources> resources) {
    auto record = resources->LoadRecord(path);
    Config config = record ? Config::FromRecord(*record) : Config();
    return FromConfig(std::move(config), std::move(resources));
}

TranslatorLoader TranslatorLoader::FromConfig(Config config,
                                              std::shared_ptr<const Korvane::Storage::Resources> resources) {
    return TranslatorLoader(std::move(config), std::move(resources));
}

TranslatorLoader::TranslatorLoader(Config config, std::shared_ptr<const Korvane::Storage::Resources> resources)
    : config_(std::move(config)), resources_(std::move(resources)) {
    // ReadFile uses config_ and resources_, so both must be set before this runs.
    fallbackLanguageData_ = ReadFile(config_.FallbackLanguage);
}

std::shared_ptr<Korvane::Translation::Translator> TranslatorLoader::GetTranslatorFor(
    std::string_view selectedLanguage) const {
    const std::string selected = ReadFile(selectedLanguage);
    return Korvane::Translation::TranslatorFactory::Create(selected, fallbackLanguageData_, GetTemplateData());
}

std::string TranslatorLoader::ReadFile(std::string_view filename) const {
    return Load(PathOf(filename));
}

std::string TranslatorLoader::PathOf(std::string_view filename) const {
    // With the default configuration, "en" becomes "Translator/Languages/en"; no file extension is
    // added.
    return config_.FilesPath + "/" + std::string(filename);
}

std::string TranslatorLoader::GetTemplateData() const {
    // Templates are optional: an empty path gives an empty text instead of a failed load.
    if (config_.TextTemplatesPath.empty()) return {};
    return Load(config_.TextTemplatesPath);
}

std::string TranslatorLoader::Load(const std::string& path) const {
    auto text = resources_->LoadText(path);
    if (!text) throw LanguageNotFoundException("Language assets was not found at: " + path);
    return std::move(text).Value();
}
