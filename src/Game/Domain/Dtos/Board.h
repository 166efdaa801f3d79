#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Letter.h"
#include "Game/Domain/LetterGrid.h"

namespace Korvane::Tallorin::Game::Domain::Dtos {

// The board of one round: its letters and its own list of valid words, the only dictionary a traced word
// is judged by. Immutable once built.
class Board {
public:
    Board() = default;
    // Every word is upper-cased by the same rule as the letters, so that traced words match the list.
    Board(LetterGrid boardLetters, const std::vector<std::string>& words);

    const LetterGrid& BoardLetters() const { return boardLetters_; }
    const std::vector<std::string>& WordDictionary() const { return wordDictionary_; }

    // Every letter whose character is exactly the text, in board order.
    std::vector<Letter> Find(std::string_view character) const;
    // Every letter on a tile next to the letter's tile, in board order.
    std::vector<Letter> Adjacents(const Letter& letter) const;
    // The longest word of the list that is not among the guessed words; of equal lengths, the first in the
    // list. Throws NoWordLeftError when every word has been guessed.
    std::string FindNotGuessedLongestWord(const std::vector<GuessSummary>& guessedWords) const;

private:
    LetterGrid boardLetters_;
    std::vector<std::string> wordDictionary_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Dtos
