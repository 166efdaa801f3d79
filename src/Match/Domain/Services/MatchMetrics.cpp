/*
 * Turns moments of a match into named metrics and hands each to the metrics service within the
 * call, keeping nothing in between. The three location events go through one shared helper and
 * differ in name alone. The end of a match is the one event whose properties are computed, in a
 * loop over sides and rounds.
 */
#include "Match/Domain/Services/MatchMetrics.h"

#include <array>
#include <cstddef>

namespace Korvane::Tallorin::Match::Domain::Services {

using Analytics::Data::Properties;
using Tallorin::Services::Dtos::MatchFetched;

void MatchMetrics::StartNewMatch(const MatchFetched& match) {
    metricsService_->PublishMetric(
        "gmp_game_created", Properties({{"opponent", match.Opponent().Username}, {"language_app", match.Language()}}));
}

void MatchMetrics::TurnFinished(const MatchFetched& match) {
    // The braces widen both values to 64 bits and refuse, at compile time, a field type that could
    // lose digits.
    metricsService_->PublishMetric("gmp_turn_finished", Properties({{"turn_number", std::int64_t{match.Turn()}},
                                                                    {"match_id", std::int64_t{match.Id()}}}));
}

void MatchMetrics::MatchEnded(const MatchFetched& match) {
    static constexpr std::array<const char*, 3> ordinals{"one", "two", "three"};
    const auto& rounds = match.Rounds();  // in round order
    Properties properties({{"game_type", std::string("classic")}});
    for (const bool player : {true, false}) {
        // Six keys are sent whatever the match's length, the player's three before the opponent's.
        // With two rounds played, n = 2 meets size 2, so "player_score_round_three" and
        // "opponent_score_round_three" both carry the mark.
        for (std::size_t n = 0; n < ordinals.size(); ++n) {
            const std::string key = std::string(player ? "player" : "opponent") + "_score_round_" + ordinals[n];
            if (n >= rounds.size()) {
                properties.Add(key, std::string(MissingRound));
                continue;
            }
            properties.Add(key, std::to_string(player ? rounds[n].PlayerScore : rounds[n].OpponentScore));
        }
    }
    metricsService_->PublishMetric("gmp_game_finished", properties);
}

void MatchMetrics::MatchResigned(const std::string& location) {
    FromLocation("gmp_resign", location);
}

void MatchMetrics::MatchRejected(const std::string& location) {
    FromLocation("gmp_reject", location);
}

void MatchMetrics::MatchDiscarded(const std::string& location) {
    FromLocation("gmp_discard", location);
}

void MatchMetrics::FromLocation(const char* name, const std::string& location) {
    metricsService_->PublishMetric(name, Properties({{"from_location", location}}));
}

}  // namespace Korvane::Tallorin::Match::Domain::Services
