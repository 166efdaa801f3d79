#pragma once

#include <cstdint>
#include <vector>

#include "Match/Domain/Dtos/Turn.h"

namespace Korvane::Tallorin::Match::Domain::Actions {

// A played round to post: the match and round the turn started on, with the round's result.
struct TurnToFinish {
    std::int64_t matchId = 0;
    std::int32_t id = 0;  // the round that was played
    std::int32_t score = 0;
    std::vector<Game::Domain::GuessSummary> words;

    static TurnToFinish Create(const Dtos::TurnFinished& finished, const Dtos::Turn& started) {
        return {started.Match.Id(), started.Match.Turn(), finished.Score, finished.Words};
    }
};

}  // namespace Korvane::Tallorin::Match::Domain::Actions
