/*
 * Looks up the id once at start, so a later SetTid does not change the text shown.
 */
#include "Foundation/Localization/LocalizedText.h"

#include "Foundation/Localization/TextComponent.h"

namespace Korvane::EngineTranslationClient {

void LocalizedText::Start() {
    Ui::Text& text = TextOf(*this);
    text.SetText(GetLocalizedTextWithKey(Tid()));
}

}  // namespace Korvane::EngineTranslationClient
