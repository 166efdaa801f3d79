#pragma once

#include "Game/Domain/Dtos/Tile.h"

namespace Korvane::Tallorin::Game::Domain::TileValidations {

inline bool IsTheSameAs(const Dtos::Tile& source, const Dtos::Tile& other) {
    return source == other;
}
inline bool IsNotTheSameAs(const Dtos::Tile& source, const Dtos::Tile& other) {
    return !IsTheSameAs(source, other);
}
inline bool IsNextTo(int one, int other) {
    return one - other < 2 && other - one < 2;
}

// One of the up to eight surrounding tiles, diagonals included; never the tile itself.
inline bool IsAdjacent(const Dtos::Tile& source, const Dtos::Tile& other) {
    return IsNotTheSameAs(source, other) && IsNextTo(source.X, other.X) && IsNextTo(source.Y, other.Y);
}

}  // namespace Korvane::Tallorin::Game::Domain::TileValidations
