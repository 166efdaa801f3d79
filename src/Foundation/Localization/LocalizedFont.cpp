/*
 * Changes the font of a text once at start, and only for two languages.
 */
#include "Foundation/Localization/LocalizedFont.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Generic {

void LocalizedFont::Start() {
    const std::string code = EngineApplicationLanguage::GetApplicationLanguageCode();
    if (code != EngineApplicationLanguage::russian && code != EngineApplicationLanguage::turkish) return;
    // The other languages keep the font set in the scene, and an object without a plain text is
    // left alone.
    if (auto text = Object().GetComponent<Ui::Text>()) text->SetFont(notoSansTextBoldFont);
}

}  // namespace Korvane::Generic
