/*
 * Compares heights with y growing upward; points at equal height count as not higher.
 */
#pragma once

#include "Platform/Engine/Math.h"

namespace Korvane::Tallorin::Game::Delivery::Engine::TileConnectorExtension {

inline bool IsHigherThan(Korvane::Engine::Vector2 source, Korvane::Engine::Vector2 target) {
    return source.y > target.y;
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine::TileConnectorExtension
