/*
 * Pairs the words guessed before a submission with the submitted word, tells whether that word
 * repeats one of them, and builds the guess once a verdict is known.
 */
#pragma once

#include <vector>

#include "Game/Domain/Guess.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Word.h"

namespace Korvane::Tallorin::Game::Domain {

// One submission: the words guessed so far and the word submitted.
class Attempt {
public:
    // Takes both arguments by value, so the attempt keeps its own list and later guesses do not
    // change it.
    static Attempt Create(std::vector<GuessSummary> guessedWords, Domain::Word word) {
        return Attempt(std::move(guessedWords), std::move(word));
    }

    const std::vector<GuessSummary>& GuessedWords() const { return guessedWords_; }
    const Domain::Word& Word() const { return word_; }

    bool WordIsRepeated() const;
    bool WordIsNotRepeated() const { return !WordIsRepeated(); }
    // The verdict is passed on as given, without comparing it with WordIsRepeated().
    Guess GuessWord(WordSubmitted result) const { return Guess::Create(guessedWords_, word_, result); }

private:
    Attempt(std::vector<GuessSummary> guessedWords, Domain::Word word)
        : guessedWords_(std::move(guessedWords)), word_(std::move(word)) {}

    std::vector<GuessSummary> guessedWords_;
    Domain::Word word_;
};

}  // namespace Korvane::Tallorin::Game::Domain
