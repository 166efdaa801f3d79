#pragma once

#include "Foundation/Localization/LocalizedTextBehaviour.h"

namespace Korvane::EngineTranslationClient {

// Writes the translation of its id into the text component of its object once, when it starts.
class LocalizedText final : public LocalizedTextBehaviour {
protected:
    void Start() override;
};

}  // namespace Korvane::EngineTranslationClient
