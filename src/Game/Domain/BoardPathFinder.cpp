/*
 * Traces a word by backtracking over a neighbour table built once from the board. FindWordLetters
 * tries each cell as the start, and Extend continues from it through unused neighbours. Both work
 * on one shared path and one set of used marks, so a failed branch must undo its own changes.
 */
#include "Game/Domain/BoardPathFinder.h"

#include "Game/Domain/TileValidations.h"

namespace Korvane::Tallorin::Game::Domain {

BoardPathFinder::BoardPathFinder(Dtos::Board board) : board_(std::move(board)) {
    const auto& cells = board_.BoardLetters().Cells();
    neighbours_.resize(cells.size());
    // Tests every ordered pair, 256 of them for 16 cells; the rising j keeps each neighbour list
    // in board order.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t j = 0; j < cells.size(); ++j) {
            if (TileValidations::IsAdjacent(cells[i].Tile, cells[j].Tile)) neighbours_[i].push_back(j);
        }
    }
}

std::vector<Letter> BoardPathFinder::FindWordLetters(std::string_view word) const {
    const auto& cells = board_.BoardLetters().Cells();
    if (word.empty()) return {};
    std::vector<std::size_t> path;
    std::vector<char> used(cells.size(), 0);
    for (std::size_t first = 0; first < cells.size(); ++first) {
        if (!Fits(first, word)) continue;
        path.push_back(first);
        used[first] = 1;
        if (Extend(first, word.substr(cells[first].Character.size()), path, used)) {
            std::vector<Letter> letters;
            letters.reserve(path.size());
            for (std::size_t cell : path) letters.push_back(cells[cell]);
            return letters;
        }
        used[first] = 0;
        path.pop_back();
    }
    return {};
}

bool BoardPathFinder::Extend(std::size_t from, std::string_view rest, std::vector<std::size_t>& path,
                             std::vector<char>& used) const {
    // Tested before any neighbour, so a word covered by the starting tile alone succeeds at once.
    if (rest.empty()) return true;
    const auto& cells = board_.BoardLetters().Cells();
    for (std::size_t next : neighbours_[from]) {
        if (used[next] || !Fits(next, rest)) continue;
        path.push_back(next);
        used[next] = 1;
        // Success returns without undoing, since the caller reads the path. The rest shrinks by
        // the tile's whole character: "QUIT" on a "QU" tile leaves "IT".
        if (Extend(next, rest.substr(cells[next].Character.size()), path, used)) return true;
        used[next] = 0;
        path.pop_back();
    }
    return false;
}

bool BoardPathFinder::Fits(std::size_t cell, std::string_view rest) const {
    const std::string& character = board_.BoardLetters().Cells()[cell].Character;
    // An empty character would match any text and use up none of it, so it is refused; each step
    // then shortens the rest.
    return !character.empty() && rest.starts_with(character);
}

}  // namespace Korvane::Tallorin::Game::Domain
