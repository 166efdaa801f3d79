#pragma once

#include <string_view>
#include <vector>

#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/Letter.h"

namespace Korvane::Tallorin::Game::Domain {

// Finds the tiles on which a word of the board's list can be traced.
class BoardPathFinder {
public:
    explicit BoardPathFinder(Dtos::Board board);

    // The first complete path, searching depth first with the candidates of every step in board order: a
    // tile fits when its whole character starts the rest of the word, so "QUE" is found on a "QU" tile and
    // on separate "Q" and "U" tiles alike. No tile is used twice. Empty when the word cannot be traced.
    std::vector<Letter> FindWordLetters(std::string_view word) const;

private:
    bool Extend(std::size_t from, std::string_view rest, std::vector<std::size_t>& path, std::vector<char>& used) const;
    bool Fits(std::size_t cell, std::string_view rest) const;

    Dtos::Board board_;
    std::vector<std::vector<std::size_t>> neighbours_;  // per cell, in board order
};

}  // namespace Korvane::Tallorin::Game::Domain
