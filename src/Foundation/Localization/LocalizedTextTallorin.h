#pragma once

#include "Foundation/Localization/LocalizedTextBehaviour.h"

namespace Korvane::Generic {

// The game's localized text: when it starts, writes its translation into the text of its object, switching
// to a font with Cyrillic letters for Russian. Errors::InvalidLocalizedText when the object has no text.
class LocalizedTextTallorin final : public EngineTranslationClient::LocalizedTextBehaviour {
public:
    static constexpr const char* russianTextBoldFont = "Font/NotoSans-Bold";

protected:
    void Start() override { Translate(); }

private:
    void Translate();
};

}  // namespace Korvane::Generic
