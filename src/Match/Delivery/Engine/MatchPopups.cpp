/*
 * Fills the resign and discard popups with translated texts, passing over a text field the scene
 * left unset.
 */
#include "Match/Delivery/Engine/MatchPopups.h"

#include "Match/Delivery/Engine/Translation.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// Sets the texts only; showing the popup stays with the caller.
void ResignPopUpView::Resign() {
    if (Title) Title->SetText(Translate(ResignMatchTitleKey));
    if (ResignMatchText) ResignMatchText->SetText(Translate(ResignMatchKey));
}

void DiscardPopupView::Show() {
    if (Title) Title->SetText(Translate(CancelMatchTitleKey));
    if (Description) Description->SetText(Translate(CancelMatchKey));
    ConfirmPopupView::Show();
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
