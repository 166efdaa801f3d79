#pragma once

#include <string>

#include "Platform/Error.h"

namespace Korvane::EngineTranslationClient::Errors {

// A localized text component on an object that has no text component to write into.
class InvalidLocalizedText final : public Korvane::Error {
public:
    explicit InvalidLocalizedText(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "InvalidLocalizedText"; }

    // "GameObject: <name> does not have a Text Component"
    static InvalidLocalizedText MissingTextOn(const std::string& objectName) {
        return InvalidLocalizedText("GameObject: " + objectName + " does not have a Text Component");
    }
};

// A translated text asked for before the start-up initialised the translator.
class TranslatorNotInitialized final : public Korvane::Error {
public:
    TranslatorNotInitialized() : Korvane::Error("The translator is asked for a text before it was initialised.") {}
    std::string_view TypeName() const override { return "TranslatorNotInitialized"; }
};

}  // namespace Korvane::EngineTranslationClient::Errors
