#pragma once

#include <cstdint>
#include <string>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/RoundFetched.h"

namespace Korvane::Tallorin::Services {

// The backend calls of asynchronous matches, and the match the player selected last. Cold streams: nothing is
// sent before a subscription, and every subscription sends again.
class MatchService {
public:
    virtual ~MatchService() = default;

    // UnauthorizedError for HTTP 401, MatchNotFoundError for any other HTTP error.
    virtual Rx::Observable<Dtos::MatchFetched> CreateMatchWithOpponent(const std::string& language,
                                                                       std::int64_t opponent) = 0;
    // HTTP errors unchanged.
    virtual Rx::Observable<Dtos::RoundFetched> FetchRound(std::int64_t match, std::int32_t round) = 0;
    // The match with every played round, in round order. The match request's HTTP errors: UnauthorizedError for
    // 401, RandomGamesDoNotExists otherwise; a round request's error unchanged. A request that ends without an
    // answer (a transport failure, already on the error bus) ends this without a value too.
    virtual Rx::Observable<Dtos::MatchFetched> FetchFullMatch(std::int64_t matchId) = 0;
    // HTTP errors unchanged; the answer's body is ignored.
    virtual Rx::Observable<Rx::Unit> DeleteFinishedGames() = 0;
    // The round goes into the path, the match into the body. A 500 saying the game is already finished counts as
    // success; other HTTP errors unchanged.
    virtual Rx::Observable<Rx::Unit> Resign(std::int64_t match, std::int32_t round) = 0;
    virtual Rx::Observable<Rx::Unit> Reject(std::int64_t match, std::int32_t round) = 0;
    // Sent twice on an HTTP error. UnauthorizedError for 401, MatchNotFoundError for a 500 saying no random game
    // exists, MultipleRandomMatches for any other HTTP error.
    virtual Rx::Observable<Dtos::MatchFetched> CreateMatchWithRandomOpponent(const std::string& language) = 0;
    // HTTP errors unchanged; the answer's body is ignored.
    virtual Rx::Observable<Rx::Unit> DeleteGame(std::int64_t matchId) = 0;
    virtual void SelectMatch(const Dtos::MatchFetched& match) = 0;
    // The match given to the last SelectMatch; absent before the first.
    virtual Maybe<Dtos::MatchFetched> MatchSelected() const = 0;
};

}  // namespace Korvane::Tallorin::Services
