/*
 * Switches the profile screen's objects between its layouts, skipping unset references.
 * VersusToShow and VersusToHide are kept opposite by Show and HideVersusAndCard.
 */
#include "Match/Delivery/Engine/ProfileView.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {
namespace {

void SetAll(const std::vector<ProfileView::ObjectPtr>& objects, bool on) {
    for (const auto& object : objects) {
        if (object) object->SetActive(on);
    }
}

void SetCard(const std::shared_ptr<PlayerProfileView>& card, bool on) {
    if (card) card->Object().SetActive(on);
}

}  // namespace

void ProfileView::Show() {
    Object().SetActive(true);
    SetAll(VersusToShow, true);
    SetAll(VersusToHide, false);
    SetCard(PlayerProfileView, true);
}

// Leaves the versus objects as the last call set them.
void ProfileView::ShowWithoutVersus() {
    Object().SetActive(true);
    SetCard(PlayerProfileView, true);
}

// The screen's own object stays on; only its contents change.
void ProfileView::HideVersusAndCard() {
    SetAll(VersusToShow, false);
    SetAll(VersusToHide, true);
    SetCard(PlayerProfileView, false);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
