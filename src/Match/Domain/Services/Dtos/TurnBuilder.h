#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"
#include "Game/Domain/LetterScores.h"
#include "Match/Domain/Dtos/BoardFetched.h"
#include "Match/Domain/Services/Dtos/BoardData.h"

// The match's board text and its play-turn words text. A board is the game's board format on a 4 by 4 board with
// the letter scores of the match's language: a board with fewer than 16 cells or a letter outside the language's
// table fails with BoardFormatError, a language without a table with UnknownLanguageError, and a body that is no
// board record with BoardFormatError.
namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnBuilder {

inline constexpr int BoardSize = 4;

Domain::Dtos::BoardFetchedPtr ParseRoundBoard(std::string_view json, std::string_view language);
Domain::Dtos::BoardFetchedPtr ToBoard(const BoardData& boardData, std::string_view language);
// Cells after the sixteenth are ignored; the words are kept as given.
Domain::Dtos::BoardFetchedPtr CreateBoard(const std::vector<std::string>& cells,
                                          const Game::Domain::LetterScores& letterScores,
                                          std::vector<std::string> words);
Game::Domain::Letter ToLetter(Game::Domain::Dtos::Tile tile, std::string_view cell,
                              const Game::Domain::LetterScores& letterScores);
Game::Domain::Bonus GetLetterBonus(std::string_view code);

// The words in the order given, joined with ",": each the codes of its tiles, ":" and its score.
std::string SerializeWords(const std::vector<Game::Domain::GuessSummary>& words);
std::string SerializeWord(const Game::Domain::GuessSummary& word);
std::string SerializeTiles(const std::vector<Game::Domain::Dtos::Tile>& tiles);
// The one character whose code is the tile's 1-based position in the board text, X * 4 + Y + 1: U+0001 for
// (0, 0) to U+0010 for (3, 3).
std::string SerializeTile(const Game::Domain::Dtos::Tile& tile);

}  // namespace Korvane::Tallorin::Match::Domain::Services::Dtos::TurnBuilder
