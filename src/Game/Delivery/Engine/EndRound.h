#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The time's-up panel; its own object is the panel.
class EndRound final : public Korvane::Engine::Component {
public:
    // Scene setting: seconds the panel shows.
    float Duration = 1.0f;

    // Cold: each subscription shows the panel, hides it Duration seconds later, then gives one unit.
    Rx::Observable<Rx::Unit> ShowTimesUp();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
