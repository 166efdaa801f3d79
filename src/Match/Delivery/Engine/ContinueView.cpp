/*
 * Writes the popup's line of free continues left, translating the label afresh on each call.
 */
#include "Match/Delivery/Engine/ContinueView.h"

#include <fmt/format.h>

#include "Foundation/Localization/InvalidLocalizedText.h"
#include "Foundation/Localization/TranslatorProvider.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

void ContinueView::SetRemainingContinues(int amount) {
    auto translator = EngineTranslationClient::TranslatorProvider::GetTranslator();
    // Checked before the text field, so a translator that is not ready throws even when the scene
    // set no text.
    if (!translator) throw EngineTranslationClient::Errors::TranslatorNotInitialized();
    if (RemainingAmountText) {
        RemainingAmountText->SetText(
            fmt::format("{0} {1}", translator->Translate(RemainingContinuesLocalizationKey), amount));
    }
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
