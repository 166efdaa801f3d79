/*
 * Forwards the reading of match and round answers to MatchBuilder and RoundBuilder, keeping no
 * state between calls.
 */
#include "Match/Domain/Services/BuilderMatchReader.h"

#include "Match/Domain/Services/MatchBuilder.h"
#include "Match/Domain/Services/RoundBuilder.h"

namespace Korvane::Tallorin::Match::Domain::Services {

using Tallorin::Services::Dtos::MatchFetched;

MatchFetched BuilderMatchReader::Match(const Web::Client::HttpWebResponse& response) const {
    return MatchBuilder::Build(response);
}

MatchFetched BuilderMatchReader::MatchWithRandomOpponent(const Web::Client::HttpWebResponse& response) const {
    return MatchBuilder::BuildWithRandomOpponent(response);
}

// Takes match data that is already parsed, so the JSON step of the response overload is skipped.
MatchFetched BuilderMatchReader::Match(const Tallorin::Services::Infrastructure::Dtos::MatchData& data) const {
    return MatchBuilder::Build(data);
}

Tallorin::Services::Dtos::RoundFetched BuilderMatchReader::Round(const Web::Client::HttpWebResponse& response,
                                                                 std::int32_t round) const {
    // The caller names the round; its number is handed on unchanged beside the answer.
    return RoundBuilder::Build(response, round);
}

}  // namespace Korvane::Tallorin::Match::Domain::Services
