#pragma once

#include <vector>

#include "Game/Domain/Dtos/Tile.h"
#include "Game/Domain/Move.h"

// The rules a touched tile must meet to join the trace: not selected yet, and either the first tile or next
// to the last selected one.
namespace Korvane::Tallorin::Game::Domain::MoveRules {

bool TileIsRepeated(const Dtos::Tile& tile, const std::vector<Dtos::Tile>& selectedTiles);
bool TileIsNotRepeated(const Move& move);
bool IsFirstTile(const std::vector<Dtos::Tile>& selectedTiles);
// Next to the last selected tile; with nothing selected there is no tile to be next to.
bool IsAdjacent(const Dtos::Tile& tile, const std::vector<Dtos::Tile>& selectedTiles);
bool IsFirstOrAdjacent(const Move& move);
bool IsInvalid(const Move& move);
// The selection with the move's tile appended.
std::vector<Dtos::Tile> Commit(const Move& move);

}  // namespace Korvane::Tallorin::Game::Domain::MoveRules
