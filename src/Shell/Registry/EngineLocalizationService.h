#pragma once

#include <memory>

#include "Foundation/Localization/Translator.h"
#include "Shell/Registry/LocalizationService.h"

namespace Korvane::Tallorin::Shell::Registry {

// The translator current when the service is built (TranslatorProvider's unless one is given).
class EngineLocalizationService final : public LocalizationService {
public:
    EngineLocalizationService();
    explicit EngineLocalizationService(std::shared_ptr<Translation::Translator> translator);

    std::string Translate(const std::string& key) override;
    std::string TranslateWithDefault(const std::string& key, const std::string& defaultText) override;
    bool KeyExist(const std::string& key) override;

private:
    std::shared_ptr<Translation::Translator> translator_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
