#pragma once

#include <cstdint>

#include "Foundation/Web/HttpWebResponse.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Dtos/RoundFetched.h"
#include "Services/Infrastructure/Dtos/MatchesData.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// How the match and dashboard services read the backend's match and round answers. The match feature owns the
// formats and implements this with its parsers; the registry hands that implementation to the services. The
// interface sits here, below both, so that the services never link the feature that calls them.
class MatchReader {
public:
    virtual ~MatchReader() = default;
    // A created or fetched match.
    virtual Services::Dtos::MatchFetched Match(const Web::Client::HttpWebResponse& response) const = 0;
    // A match just created against a random opponent.
    virtual Services::Dtos::MatchFetched MatchWithRandomOpponent(
        const Web::Client::HttpWebResponse& response) const = 0;
    // One match of the match list.
    virtual Services::Dtos::MatchFetched Match(const Infrastructure::Dtos::MatchData& data) const = 0;
    virtual Services::Dtos::RoundFetched Round(const Web::Client::HttpWebResponse& response,
                                               std::int32_t round) const = 0;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
