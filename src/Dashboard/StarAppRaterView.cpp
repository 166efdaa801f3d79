/*
 * Shows a star as lit or unlit by switching two game objects in opposite directions, and forwards
 * clicks on its button without changing the star itself.
 */
#include "Dashboard/StarAppRaterView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard {

using Delivery::Engine::SetActive;

Rx::Observable<Rx::Unit> StarAppRaterView::OnSelected() const {
    return Delivery::Engine::Clicks(Button);
}

void StarAppRaterView::TurnOn() {
    SetActive(StarOn, true);
    SetActive(StarOff, false);
}

void StarAppRaterView::TurnOff() {
    SetActive(StarOn, false);
    SetActive(StarOff, true);
}

}  // namespace Korvane::Tallorin::Dashboard
