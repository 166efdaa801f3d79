#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Domain/BoardData.h"
#include "Game/Domain/Bonus.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Letter.h"
#include "Game/Domain/LetterGrid.h"
#include "Game/Domain/LetterScores.h"

// Reads the board text format: cell k (from 0) of a board of side n is the tile (k div n, k mod n); a cell
// is a letter text that must be a key of the language's table, optionally followed by ":" and a bonus code.
// Every failure is a BoardFormatError.
namespace Korvane::Tallorin::Game::Domain::BoardBuilder {

Dtos::Board CreateBoard(const BoardData& boardData, const LetterScores& letterScores, int boardSize);

// The letters of the first size x size cells, in board order; the cells that follow are ignored.
LetterGrid CreateLetters(const std::vector<std::string>& cells, const LetterScores& letterScores, int boardSize);

std::vector<std::string> RawLetters(const BoardData& boardData);
std::vector<std::string> WordDictionary(const BoardData& boardData);

Letter ToLetter(Dtos::Tile tile, std::string_view rawLetter, const LetterScores& letterScores);
Bonus GetLetterBonus(std::string_view code);

// Splits at every separator, keeping empty pieces ("a,,b" has three, "" has one).
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace Korvane::Tallorin::Game::Domain::BoardBuilder
