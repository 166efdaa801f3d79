#pragma once

#include "Game/Domain/BoardData.h"

namespace Korvane::Tallorin::Match::Domain::Services::Dtos {

// The match's board record: "board" (the 16 cells), "board_words" (the valid words) and "bonus" (not read). It
// is the same record, read by the same reader, as the game's own board answer.
using BoardData = Game::Domain::BoardData;

}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos
