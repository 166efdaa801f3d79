#pragma once

#include <vector>

#include "Game/Domain/Letter.h"

namespace Korvane::Tallorin::Game::Domain {

// The square grid of a board's letters, indexed [X, Y] and enumerated in board order: X 0 with every Y,
// then X 1, and so on, which is also the order of the cells in the board text.
class LetterGrid {
public:
    LetterGrid() = default;
    // `cells` in board order, size x size of them; throws std::invalid_argument otherwise.
    LetterGrid(int size, std::vector<Letter> cells);

    int Size() const { return size_; }
    // Throws std::out_of_range for a tile outside the board.
    const Letter& At(int x, int y) const;
    const Letter& At(const Dtos::Tile& tile) const { return At(tile.X, tile.Y); }
    bool Contains(const Dtos::Tile& tile) const;

    const std::vector<Letter>& Cells() const { return cells_; }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.end(); }

private:
    int size_ = 0;
    std::vector<Letter> cells_;
};

}  // namespace Korvane::Tallorin::Game::Domain
