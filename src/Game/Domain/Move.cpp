/*
 * Reads the newest tile of a selection, guarding the empty case because back() on an empty vector
 * is undefined.
 */
#include "Game/Domain/Move.h"

#include <stdexcept>

namespace Korvane::Tallorin::Game::Domain {

const Dtos::Tile& Move::LastTileSelected(const Move& move) {
    if (move.SelectedTiles.empty()) throw std::out_of_range("The move has no selected tile");
    return move.SelectedTiles.back();
}

}  // namespace Korvane::Tallorin::Game::Domain
