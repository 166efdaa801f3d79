#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Game/Domain/LetterGrid.h"
#include "backend/World/WordLists.h"

namespace Korvane::Backend {

// One board of the local backend: 16 cells in the board text's order, each a letter of its language's table with
// a bonus code on a few, and every word of the language's list that the game's path finder traces on it.
struct Board {
    std::string Language;
    std::vector<std::string> Cells;  // "a", "qu:TL", ...
    std::vector<std::string> Words;  // upper case, in byte order

    // The board answer: "board", "board_words" and "bonus" (empty: the game reads the codes from the cells).
    nlohmann::json ToJson() const;
    // The game's letters of the cells.
    Tallorin::Game::Domain::LetterGrid Letters() const;
    bool HasWord(std::string_view upperWord) const;
};

namespace Boards {

inline constexpr int Size = 4;
// A board with fewer words is drawn again, a few times, and the best draw kept.
inline constexpr std::size_t FewestWords = 30;
inline constexpr int Draws = 6;

// A new board of the language (any case). UnknownLanguageError for a language without a letter table.
Board Make(std::string_view language, std::mt19937_64& random);
// The cells of one draw: letters drawn by weight, the cheaper ones more often, and two to four bonus codes.
std::vector<std::string> DrawCells(const Tallorin::Game::Domain::LetterScores& letterScores, std::mt19937_64& random);
// Every word of the list that the game's path finder traces on the letters, in byte order.
std::vector<std::string> WordsOn(const WordList& list, const Tallorin::Game::Domain::LetterGrid& letters);

}  // namespace Boards

}  // namespace Korvane::Backend
