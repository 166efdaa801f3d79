#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Domain/GuessSummary.h"
#include "Match/Domain/Dtos/BoardFetched.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Match::Domain::Services {

// The backend calls of one match turn. Cold streams: every subscription sends again.
class TurnService {
public:
    virtual ~TurnService() = default;
    // Posts a played round; one event once the backend took it.
    virtual Rx::Observable<Rx::Unit> Play(const std::vector<Game::Domain::GuessSummary>& words, std::int64_t matchId,
                                          std::int32_t score, std::int32_t round) = 0;
    // The board of the match's round, read with the letter scores of the language given.
    virtual Rx::Observable<Domain::Dtos::BoardFetchedPtr> FetchBoard(std::int64_t matchId, std::int32_t round,
                                                                     const std::string& language) = 0;
};

}  // namespace Korvane::Tallorin::Match::Domain::Services
