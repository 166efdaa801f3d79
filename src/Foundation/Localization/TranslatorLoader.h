#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Localization/Translator.h"
#include "Foundation/Localization/TranslatorConfig.h"
#include "Platform/Error.h"
#include "Platform/Storage/Resources.h"

// A language file (or the templates text) that is not among the resources.
class LanguageNotFoundException final : public Korvane::Error {
public:
    explicit LanguageNotFoundException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "LanguageNotFoundException"; }
};

// Reads the translation files named by a configuration record. The fallback file is read when the loader is
// built, so a missing fallback is reported before a missing selected file.
class TranslatorLoader {
public:
    using Config = Korvane::EngineTranslationClient::TranslatorConfig;

    // From the record at the resource path; a missing record means the default configuration.
    static TranslatorLoader FromAsset(std::string_view path,
                                      std::shared_ptr<const Korvane::Storage::Resources> resources);
    static TranslatorLoader FromConfig(Config config, std::shared_ptr<const Korvane::Storage::Resources> resources);

    std::shared_ptr<Korvane::Translation::Translator> GetTranslatorFor(std::string_view selectedLanguage) const;

    std::string ReadFile(std::string_view filename) const;
    std::string PathOf(std::string_view filename) const;
    std::string GetTemplateData() const;

    const Config& Configuration() const { return config_; }

private:
    TranslatorLoader(Config config, std::shared_ptr<const Korvane::Storage::Resources> resources);
    std::string Load(const std::string& path) const;

    Config config_;
    std::shared_ptr<const Korvane::Storage::Resources> resources_;
    std::string fallbackLanguageData_;
};
