/*
 * Hashes a summary from its score and words; multiplying by 31 makes word order count, as it does
 * in equality.
 */
#include "Game/Domain/RoundSummary.h"

std::size_t std::hash<Korvane::Tallorin::Game::Domain::RoundSummary>::operator()(
    const Korvane::Tallorin::Game::Domain::RoundSummary& summary) const noexcept {
    std::size_t words = summary.Words.size();
    for (const auto& word : summary.Words) {
        words = words * 31 + std::hash<Korvane::Tallorin::Game::Domain::GuessSummary>{}(word);
    }
    return static_cast<std::size_t>(summary.Score) * 397 ^ words;
}
