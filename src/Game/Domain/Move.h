#pragma once

#include <vector>

#include "Game/Domain/Dtos/Tile.h"

namespace Korvane::Tallorin::Game::Domain {

// A touched tile together with the tiles selected so far, in selection order.
struct Move {
    Dtos::Tile Tile;
    std::vector<Dtos::Tile> SelectedTiles;

    static Move Create(Dtos::Tile tile, std::vector<Dtos::Tile> selectedTiles) {
        return Move{tile, std::move(selectedTiles)};
    }
    static bool SelectedTilesNotEmpty(const Move& move) { return !move.SelectedTiles.empty(); }
    // Throws std::out_of_range when nothing is selected.
    static const Dtos::Tile& LastTileSelected(const Move& move);

    friend bool operator==(const Move&, const Move&) = default;
};

}  // namespace Korvane::Tallorin::Game::Domain
