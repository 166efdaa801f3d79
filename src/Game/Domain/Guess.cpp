/*
 * Records a submission by value: Create hands the earlier summaries to AddToGuessSummary, which
 * appends to its own copy, so the caller's list is unchanged and the new word comes last.
 */
#include "Game/Domain/Guess.h"

namespace Korvane::Tallorin::Game::Domain {

Guess Guess::Create(const std::vector<GuessSummary>& previousGuesses, const Domain::Word& word, WordSubmitted result) {
    return Guess{result, AddToGuessSummary(previousGuesses, word.ToGuessSummary()), word};
}

std::vector<GuessSummary> Guess::AddToGuessSummary(std::vector<GuessSummary> guessedWords, GuessSummary summary) {
    guessedWords.push_back(std::move(summary));
    return guessedWords;
}

std::string ToString(const Guess& guess) {
    return guess.word.Read();
}

}  // namespace Korvane::Tallorin::Game::Domain
