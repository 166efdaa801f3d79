/*
 * Switches the busy overlay's own object on and off, and picks its icon by the application
 * language each time it is shown.
 */
#include "Authentication/Delivery/Engine/BusyScreenView.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"

namespace Korvane::Tallorin::Authentication::Delivery::Engine {

void BusyScreenView::Show() {
    const bool spanish =
        Generic::EngineApplicationLanguage::GetApplicationLanguageCode() == Generic::EngineApplicationLanguage::spanish;
    // An icon left unset in the scene is skipped, and the overlay still comes up.
    if (IconEs) IconEs->SetActive(spanish);
    if (IconEn) IconEn->SetActive(!spanish);
    Object().SetActive(true);
}

void BusyScreenView::Hide() {
    Object().SetActive(false);
}

bool BusyScreenView::IsShown() const {
    return Object().ActiveInHierarchy();
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Engine
