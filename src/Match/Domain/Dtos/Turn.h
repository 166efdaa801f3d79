#pragma once

#include <cstdint>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Match/Domain/Dtos/BoardFetched.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Match::Domain::Dtos {

// A turn ready to play: the match as it was when the turn started and the board of its current round.
struct Turn {
    Tallorin::Services::Dtos::MatchFetched Match;
    BoardFetchedPtr BoardFetched;
};

// The result of a played round.
struct TurnFinished {
    std::int32_t Score = 0;
    std::vector<Game::Domain::GuessSummary> Words;
};

}  // namespace Korvane::Tallorin::Match::Domain::Dtos
