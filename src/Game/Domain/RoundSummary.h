#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "Game/Domain/GuessSummary.h"

namespace Korvane::Tallorin::Game::Domain {

// The result of one round: the total as the round's score holds it (doubled amounts included) and every
// word found, in the order found, each with its own undoubled score.
struct RoundSummary {
    int Score = 0;
    std::vector<GuessSummary> Words;

    // Same total and the same words, pair by pair; a summary never equals one of its prefixes.
    friend bool operator==(const RoundSummary&, const RoundSummary&) = default;
};

}  // namespace Korvane::Tallorin::Game::Domain

template <>
struct std::hash<Korvane::Tallorin::Game::Domain::RoundSummary> {
    std::size_t operator()(const Korvane::Tallorin::Game::Domain::RoundSummary& summary) const noexcept;
};
