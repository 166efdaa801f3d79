#pragma once

#include "Platform/Engine/Math.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// A trail of segments through points on the screen.
class TileConnectorView {
public:
    virtual ~TileConnectorView() = default;

    virtual void AddPoint(Korvane::Engine::Vector2 targetPosition) = 0;
    virtual void Reset() = 0;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
