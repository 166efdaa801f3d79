/*
 * Swaps two objects to match toggle_ and, from Start on, publishes a request for each tap without
 * applying it.
 */
#include "Dashboard/Delivery/Engine/CustomToggle.h"

#include "Dashboard/Delivery/Engine/DisplayTexts.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void CustomToggle::SetToggle(bool value) {
    toggle_ = value;
    SetActive(On, value);
    SetActive(Off, !value);
    // The button's target graphic follows the visible object, or it would stay on the image just
    // hidden.
    const auto& shown = value ? On : Off;
    if (Button && shown) Button->SetTargetGraphic(shown->GetComponent<Ui::Image>());
}

void CustomToggle::SetInteractable(bool enabled) {
    if (Button) Button->SetInteractable(enabled);
}

void CustomToggle::SetUnable() {
    SetToggle(true);
    SetInteractable(false);
}

void CustomToggle::Start() {
    // toggle_ is read at the tap, so two taps without a SetToggle between them ask for the same
    // value.
    Lifetime().Add(Clicks(Button).Subscribe([this](Rx::Unit) { requests_.OnNext(!toggle_); }));
}

void CustomFacebookToggle::SetToggle(bool value) {
    CustomToggle::SetToggle(value);
    if (Message) Message->SetText(DisplayTexts::Translate(value ? UnlinkId : LinkId));
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
