#include "Foundation/Localization/LocalizedTextTallorin.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Generic {

void LocalizedTextTallorin::Translate() {
    if (auto text = Object().GetComponent<Ui::Text>()) {
        if (EngineApplicationLanguage::GetApplicationLanguageCode() == EngineApplicationLanguage::russian) {
            text->SetFont(russianTextBoldFont);
        }
        text->SetText(GetLocalizedText());
        return;
    }
    // The toolkit has one kind of text component, so an object without it has nothing to write into.
    throw EngineTranslationClient::Errors::InvalidLocalizedText::MissingTextOn(Object().Name());
}

}  // namespace Korvane::Generic
