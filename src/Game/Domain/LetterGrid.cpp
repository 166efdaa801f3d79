/*
 * Stores a square board as one flat list of letters, row after row. The constructor enforces the
 * size that At relies on when it computes an index.
 */
#include "Game/Domain/LetterGrid.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Korvane::Tallorin::Game::Domain {

LetterGrid::LetterGrid(int size, std::vector<Letter> cells) : size_(size), cells_(std::move(cells)) {
    // The sign is tested apart because the unsigned product wraps: a side of -2 would otherwise
    // accept 4 letters. Side 0 with no letters passes.
    if (size < 0 || cells_.size() != static_cast<std::size_t>(size) * static_cast<std::size_t>(size)) {
        throw std::invalid_argument(fmt::format("A board of side {0} needs {1} letters, not {2}", size,
                                                size < 0 ? 0 : size * size, cells_.size()));
    }
}

bool LetterGrid::Contains(const Dtos::Tile& tile) const {
    return tile.X >= 0 && tile.X < size_ && tile.Y >= 0 && tile.Y < size_;
}

const Letter& LetterGrid::At(int x, int y) const {
    if (!Contains(Dtos::Tile::Create(x, y))) {
        throw std::out_of_range(fmt::format("Tile({0}, {1}) is not on a board of side {2}", x, y, size_));
    }
    // On a side of 4, (2, 3) is cell 2 * 4 + 3 = 11. Without the check above, (0, 4) would read
    // the letter of (1, 0).
    return cells_[static_cast<std::size_t>(x * size_ + y)];
}

}  // namespace Korvane::Tallorin::Game::Domain
