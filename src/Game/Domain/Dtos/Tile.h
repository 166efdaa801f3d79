#pragma once

#include <string>

namespace Korvane::Tallorin::Game::Domain::Dtos {

// The coordinates of one board cell: X is the row of the board text, Y the position within it.
struct Tile {
    int X = 0;
    int Y = 0;

    static Tile Create(int x, int y) { return Tile{x, y}; }
    friend bool operator==(const Tile&, const Tile&) = default;
};

std::string ToString(const Tile& tile);

}  // namespace Korvane::Tallorin::Game::Domain::Dtos
