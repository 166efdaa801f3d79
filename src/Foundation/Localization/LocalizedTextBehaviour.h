/*
 * Declares the base for components that show translated text. It holds one translation id and
 * offers each kind of request twice, for that id and for a key given by the caller. Parameters can
 * be given by name, by position or as a mixed set. Nothing is cached, so each request is
 * translated again.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Localization/MixedParams.h"
#include "Foundation/Localization/ParameterValue.h"
#include "Foundation/Localization/Translator.h"
#include "Platform/Engine/Component.h"

namespace Korvane::EngineTranslationClient {

// A scene text's translation id, and its translations through the kept translator (TranslatorProvider).
// Asking before the translator exists fails with Errors::TranslatorNotInitialized.
class LocalizedTextBehaviour : public Engine::Component {
public:
    // Asked for while no id has been set. A translator that returns unknown ids unchanged then
    // shows this one on screen.
    static constexpr const char* DEFAULT_ID = "TID_MISSING_ID";

    const std::string& Tid() const { return tid_; }
    // Only stores the id; a text already written stays until the component asks again and writes
    // the result.
    void SetTid(std::string tid) { tid_ = std::move(tid); }

    std::string GetLocalizedText() const;
    std::string GetLocalizedTextWithKey(std::string_view key) const;
    std::string GetLocalizedTextByName(const Translation::Parameters& parameters) const;
    std::string GetLocalizedTextByNameWithKey(std::string_view key, const Translation::Parameters& parameters) const;
    std::string GetLocalizedTextWith(const Translation::MixedParams& mixedParams) const;
    std::string GetLocalizedTextWithParamsAndKey(std::string_view key,
                                                 const Translation::MixedParams& mixedParams) const;
    std::string GetLocalizedTextByPosition(const std::vector<Translation::ParameterValue>& parameters) const;
    std::string GetLocalizedTextByPositionWithKey(std::string_view key,
                                                  const std::vector<Translation::ParameterValue>& parameters) const;

    // A shortcut that lets derived components start a mixed set without naming the Translation
    // namespace.
    static Translation::MixedParamsBuilder MixedParamsBuilder() {
        return Translation::MixedParamsBuilder::NewInstance();
    }

private:
    std::string tid_ = DEFAULT_ID;
};

}  // namespace Korvane::EngineTranslationClient
