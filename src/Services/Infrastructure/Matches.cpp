/*
 * Builds the matches URLs that carry a match id or a round, by appending them to the prefix set in
 * the constructor.
 */
#include "Services/Infrastructure/Matches.h"

#include "Services/Infrastructure/UrlArguments.h"

namespace Korvane::Tallorin::Services::Infrastructure {

using namespace UrlArguments;

std::string Matches::FetchMatch(std::int64_t matchId) const {
    return api_ + "/match/" + Number(matchId);
}
// The match id follows the prefix directly: match 7, round 2 gives "/matches/7/rounds/2", while
// FetchMatch gives "/matches/match/7".
std::string Matches::FetchRound(std::int64_t matchId, std::int32_t round) const {
    return api_ + "/" + Number(matchId) + "/rounds/" + Number(round);
}
std::string Matches::PlayTurn(std::int32_t round) const {
    return api_ + "/match/play-turn/" + Number(round);
}
std::string Matches::Resign(std::int32_t round) const {
    return api_ + "/resign/" + Number(round);
}
std::string Matches::Reject(std::int32_t round) const {
    return api_ + "/reject/" + Number(round);
}
// Takes a match id, unlike Resign and Reject, whose last segment is a round.
std::string Matches::DeleteMatch(std::int64_t matchId) const {
    return api_ + "/delete/" + Number(matchId);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
