#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure {

// URLs of the matches service ("/matches" under the Ixtal base).
class Matches {
public:
    explicit Matches(std::string ixtalBase) : api_(std::move(ixtalBase) + "/matches") {}

    std::string FindMatch() const { return api_ + "/find-match"; }
    std::string CreateGameWithOpponent() const { return api_ + "/create-with-opponent"; }
    std::string FetchMatch(std::int64_t matchId) const;
    std::string FetchRound(std::int64_t matchId, std::int32_t round) const;
    std::string PlayTurn(std::int32_t round) const;
    // The match's id travels in the body.
    std::string Resign(std::int32_t round) const;
    std::string Reject(std::int32_t round) const;
    std::string DeleteMatch(std::int64_t matchId) const;
    std::string DeleteFinishedMatches() const { return api_ + "/delete-all"; }

private:
    std::string api_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
