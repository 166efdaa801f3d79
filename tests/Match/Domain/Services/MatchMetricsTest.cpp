/*
 * Calls operations of the match metrics on a service that records what is published, then compares
 * the event's name and properties with the expected ones. Small helpers build the matches and
 * rounds, and Finished builds the six score properties of an ended match. A table covers the
 * ordinary operations; a separate test covers the placeholder name of a random opponent, which
 * needs a translator.
 */
#include "Match/Domain/Services/MatchMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/Configuration.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Match::Domain::Services {
namespace {

using Analytics::Data::Properties;
using Map = Properties::Map;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Dtos::RoundFetched;
using Tallorin::Services::Dtos::User;
using Tallorin::Testing::RecordingMetricsService;

// Makes a std::string of a literal, so that the expected property holds a text and not a char
// pointer.
std::string Text(const char* text) {
    return text;
}

// The word lists stay empty, as the metrics checked here use just the round number and the two
// scores.
RoundFetched Round(int number, int player, int opponent) {
    return RoundFetched(number, {}, {}, {}, player, opponent);
}

// The id lies above 4294967295, so a cut to 32 bits on the way to the event would change it and
// fail the test.
MatchFetched Match(std::vector<RoundFetched> rounds) {
    return MatchFetched({.Id = 5000000001,
                         .Turn = 3,
                         .Language = "es",
                         .Rounds = std::move(rounds),
                         .Opponent = User{.Id = 42, .Username = "Noor"}});
}

// The scores of "gmp_game_finished" after "game_type", player's rounds one to three then the opponent's.
Map Finished(const char* p1, const char* p2, const char* p3, const char* o1, const char* o2, const char* o3) {
    return {{"game_type", Text("classic")},          {"player_score_round_one", Text(p1)},
            {"player_score_round_two", Text(p2)},    {"player_score_round_three", Text(p3)},
            {"opponent_score_round_one", Text(o1)},  {"opponent_score_round_two", Text(o2)},
            {"opponent_score_round_three", Text(o3)}};
}

TEST(MatchMetricsTest, EveryOperationPublishesItsEventWithItsPropertiesInOrder) {
    struct Case {
        const char* operation;
        std::function<void(MatchMetrics&)> call;
        const char* event;
        Map properties;
    };
    // The rounds are given as 2, 1, 3 on purpose: the event must name them by round number, so the
    // player's scores come out as 120, 40, 7. The opponent's 0 in round two is a played round and
    // is published as "0"; a round that is missing gives "*" for both sides. Scores are published
    // as texts, the turn number and match id as 64-bit integers.
    const auto full = Match({Round(2, 40, 0), Round(1, 120, 95), Round(3, 7, 210)});
    const Case cases[] = {
        {"StartNewMatch",
         [&](auto& m) { m.StartNewMatch(full); },
         "gmp_game_created",
         {{"opponent", Text("Noor")}, {"language_app", Text("es")}}},
        {"TurnFinished",
         [&](auto& m) { m.TurnFinished(full); },
         "gmp_turn_finished",
         {{"turn_number", std::int64_t{3}}, {"match_id", std::int64_t{5000000001}}}},
        {"MatchEnded, the rounds in round order", [&](auto& m) { m.MatchEnded(full); }, "gmp_game_finished",
         Finished("120", "40", "7", "95", "0", "210")},
        {"MatchEnded after a resignation in round two", [](auto& m) { m.MatchEnded(Match({Round(1, 33, 12)})); },
         "gmp_game_finished", Finished("33", "*", "*", "12", "*", "*")},
        {"MatchEnded before any round", [](auto& m) { m.MatchEnded(Match({})); }, "gmp_game_finished",
         Finished("*", "*", "*", "*", "*", "*")},
        {"MatchResigned",
         [](auto& m) { m.MatchResigned(MatchMetrics::MatchSummaryLocation); },
         "gmp_resign",
         {{"from_location", Text("match_summary")}}},
        {"MatchRejected",
         [](auto& m) { m.MatchRejected("match_summary"); },
         "gmp_reject",
         {{"from_location", Text("match_summary")}}},
        {"MatchDiscarded",
         [](auto& m) { m.MatchDiscarded("match_summary"); },
         "gmp_discard",
         {{"from_location", Text("match_summary")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Each row gets its own service, so the count below shows that one call publishes exactly
        // one event.
        auto service = std::make_shared<RecordingMetricsService>();
        MatchMetrics metrics(service);
        c.call(metrics);
        // Stops the test here when nothing was published, before the first event is read.
        ASSERT_EQ(service->events.size(), 1u);
        EXPECT_EQ(service->events[0].name, c.event);
        EXPECT_EQ(service->events[0].properties.Data(), c.properties);
    }
}

TEST(MatchMetricsTest, AMatchAgainstARandomOpponentNamesThePlaceholder) {
    EngineTranslationClient::TranslatorProvider::InitTranslator("en");
    const auto match = MatchFetched::WithRandomOpponent(7, User{.Id = 1}, "ACTIVE", true, 1, "en", {}, {});
    auto service = std::make_shared<RecordingMetricsService>();
    // The event is expected as soon as the call returns; the metrics object itself is gone by the
    // next line.
    MatchMetrics(service).StartNewMatch(match);
    EXPECT_EQ(service->events.at(0).properties.Data(),
              (Map{{"opponent", Text("Random opponent")}, {"language_app", Text("en")}}));
    // Takes the process-wide translator away again so that it does not leak into later tests.
    EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Domain::Services
