#pragma once

#include <memory>
#include <string>

#include "Analytics/MetricsService.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Match::Domain::Services {

// The match feature's analytics events.
class MatchMetrics {
public:
    // What the summary's resign, reject and discard send as their location.
    static constexpr const char* MatchSummaryLocation = "match_summary";
    // A round score of a round the match does not have (it ended before that round was played).
    static constexpr const char* MissingRound = "*";

    explicit MatchMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "gmp_game_created": the opponent's user name and the match's language.
    void StartNewMatch(const Tallorin::Services::Dtos::MatchFetched& match);
    // "gmp_turn_finished": the refetched match's round number and its id, as numbers.
    void TurnFinished(const Tallorin::Services::Dtos::MatchFetched& match);
    // "gmp_game_finished": both sides' scores of rounds one to three, as decimal texts.
    void MatchEnded(const Tallorin::Services::Dtos::MatchFetched& match);
    // "gmp_resign", "gmp_reject", "gmp_discard" with "from_location".
    void MatchResigned(const std::string& location);
    void MatchRejected(const std::string& location);
    void MatchDiscarded(const std::string& location);

private:
    void FromLocation(const char* name, const std::string& location);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Match::Domain::Services
