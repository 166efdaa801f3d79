/*
 * Implements the services' MatchReader interface on top of the match feature's builders, so that
 * service code can depend on the interface and obtain matches and rounds without including those
 * builders. The class has no fields, and its methods are const.
 */
#pragma once

#include "Services/Infrastructure/MatchReader.h"

namespace Korvane::Tallorin::Match::Domain::Services {

// The services' reading of match and round answers, done by the match feature's parsers.
class BuilderMatchReader final : public Tallorin::Services::Infrastructure::MatchReader {
public:
    Tallorin::Services::Dtos::MatchFetched Match(const Web::Client::HttpWebResponse& response) const override;
    Tallorin::Services::Dtos::MatchFetched MatchWithRandomOpponent(
        const Web::Client::HttpWebResponse& response) const override;
    Tallorin::Services::Dtos::MatchFetched Match(
        const Tallorin::Services::Infrastructure::Dtos::MatchData& data) const override;
    Tallorin::Services::Dtos::RoundFetched Round(const Web::Client::HttpWebResponse& response,
                                                 std::int32_t round) const override;
};

}  // namespace Korvane::Tallorin::Match::Domain::Services
