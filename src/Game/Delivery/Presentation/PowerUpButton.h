#pragma once

#include <vector>

#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Platform/Rx/Rx.h"

// What the five power-up presenters share: their button's presses and their cooldown fill.
namespace Korvane::Tallorin::Game::Delivery::Presentation::PowerUpButton {

using PowerUp = Engine::PowerUpsView::PowerUp;
using Subscriptions = std::vector<Rx::Disposable>;

// The presses of the bar's button of one kind.
inline Rx::Observable<Rx::Unit> Presses(const Engine::PowerUpsView& view, PowerUp kind) {
    return view.OnUsePowerUp().Where([kind](PowerUp pressed) { return pressed == kind; }).AsUnit();
}

// The fill for the game time elapsed since the power-up started: 1 at its start, 0 at its limit.
inline float Fill(float elapsed, float limit) {
    return 1.0f - elapsed / limit;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation::PowerUpButton
