#pragma once

#include <string>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/Word.h"
#include "Game/Domain/WordSubmitted.h"

namespace Korvane::Tallorin::Game::Domain {

// The outcome of one submission: its verdict, the words guessed before it followed by this word's summary
// (whatever the verdict), and the word.
struct Guess {
    WordSubmitted result = WordSubmitted::None;
    std::vector<GuessSummary> guessSummaries;
    Domain::Word word;

    static Guess Create(const std::vector<GuessSummary>& previousGuesses, const Domain::Word& word,
                        WordSubmitted result);
    static std::vector<GuessSummary> AddToGuessSummary(std::vector<GuessSummary> guessedWords, GuessSummary summary);

    static bool IsValid(const Guess& guess) { return guess.result == WordSubmitted::Valid; }
    static const Domain::Word& ToWord(const Guess& guess) { return guess.word; }
    static const std::vector<GuessSummary>& ToGuessSummaries(const Guess& guess) { return guess.guessSummaries; }
    static WordSubmitted Result(const Guess& guess) { return guess.result; }
};

std::string ToString(const Guess& guess);

}  // namespace Korvane::Tallorin::Game::Domain
