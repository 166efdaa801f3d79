/*
 * Formats a tile as text, X first: X 2 and Y 3 give "Tile(2, 3)".
 */
#include "Game/Domain/Dtos/Tile.h"

#include <fmt/format.h>

namespace Korvane::Tallorin::Game::Domain::Dtos {

std::string ToString(const Tile& tile) {
    return fmt::format("Tile({0}, {1})", tile.X, tile.Y);
}

}  // namespace Korvane::Tallorin::Game::Domain::Dtos
