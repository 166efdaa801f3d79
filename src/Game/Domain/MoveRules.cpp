/*
 * Decides whether a touched tile may extend a selection, and builds the longer selection; nothing
 * is stored here, so the caller keeps the result.
 */
#include "Game/Domain/MoveRules.h"

#include <algorithm>

#include "Game/Domain/TileValidations.h"

namespace Korvane::Tallorin::Game::Domain::MoveRules {

bool TileIsRepeated(const Dtos::Tile& tile, const std::vector<Dtos::Tile>& selectedTiles) {
    return std::find(selectedTiles.begin(), selectedTiles.end(), tile) != selectedTiles.end();
}

bool TileIsNotRepeated(const Move& move) {
    return !TileIsRepeated(move.Tile, move.SelectedTiles);
}

bool IsFirstTile(const std::vector<Dtos::Tile>& selectedTiles) {
    return selectedTiles.empty();
}

bool IsAdjacent(const Dtos::Tile& tile, const std::vector<Dtos::Tile>& selectedTiles) {
    // The empty check must come first, since back() needs at least one element.
    return !selectedTiles.empty() && TileValidations::IsAdjacent(selectedTiles.back(), tile);
}

bool IsFirstOrAdjacent(const Move& move) {
    return IsFirstTile(move.SelectedTiles) || IsAdjacent(move.Tile, move.SelectedTiles);
}

bool IsInvalid(const Move& move) {
    return TileIsRepeated(move.Tile, move.SelectedTiles) || !IsFirstOrAdjacent(move);
}

// Works on a copy and checks no rule: a repeated or distant tile is appended too, so IsInvalid has
// to be asked beforehand.
std::vector<Dtos::Tile> Commit(const Move& move) {
    std::vector<Dtos::Tile> selection = move.SelectedTiles;
    selection.push_back(move.Tile);
    return selection;
}

}  // namespace Korvane::Tallorin::Game::Domain::MoveRules
