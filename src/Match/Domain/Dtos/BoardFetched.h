#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Domain/LetterGrid.h"

namespace Korvane::Tallorin::Match::Domain::Dtos {

// The board of one match round as the turn service read it: the 4 by 4 letters, indexed [X, Y], and every
// valid word of the board as the backend sent it. Immutable, and shared by the turn that carries it.
class BoardFetched {
public:
    BoardFetched(Game::Domain::LetterGrid boardLetters, std::vector<std::string> wordDictionary)
        : boardLetters_(std::move(boardLetters)), wordDictionary_(std::move(wordDictionary)) {}

    const Game::Domain::LetterGrid& BoardLetters() const { return boardLetters_; }
    const std::vector<std::string>& WordDictionary() const { return wordDictionary_; }

private:
    Game::Domain::LetterGrid boardLetters_;
    std::vector<std::string> wordDictionary_;
};

using BoardFetchedPtr = std::shared_ptr<const BoardFetched>;

}  // namespace Korvane::Tallorin::Match::Domain::Dtos
