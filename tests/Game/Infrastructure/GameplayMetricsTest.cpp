/*
 * Checks the names and properties of gameplay events by putting a recording service where the
 * metrics service goes. Each test calls one GameplayMetrics method and reads what reached the
 * recorder, so a renamed event or property key fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Infrastructure/GameplayMetrics.h"

namespace Korvane::Tallorin::Game::Infrastructure {
namespace {

using Analytics::Data::Properties;
using Metagame::Domain::Services::Dto::PowerUp;

// Keeps the events in the order they were published. The tests hold it through a shared pointer,
// so it outlives the temporary GameplayMetrics that writes to it.
class RecordingMetrics final : public Generic::Metrics::MetricsService {
public:
    void PublishMetric(const std::string& name, const Properties& properties) override {
        events.emplace_back(name, properties);
    }
    std::vector<std::pair<std::string, Properties>> events;
};

TEST(GameplayMetricsTest, APowerUpUseCarriesItsId) {
    const std::pair<PowerUp, std::string> cases[] = {{PowerUp::MarkWord, "mark_word"},
                                                     {PowerUp::DoubleScore, "double_score"},
                                                     {PowerUp::SuggestWords, "suggest_words"},
                                                     {PowerUp::TimeFreeze, "time_freeze"},
                                                     {PowerUp::GrantWords, "grant_words"}};
    for (const auto& [type, id] : cases) {
        SCOPED_TRACE(id);
        // A fresh recorder for each case keeps the expected count at one event.
        auto metrics = std::make_shared<RecordingMetrics>();
        GameplayMetrics(metrics).PowerUpConsumed(type);
        ASSERT_EQ(metrics->events.size(), 1u);
        EXPECT_EQ(metrics->events[0].first, "gmp_powerup_use");
        EXPECT_EQ(metrics->events[0].second.Data(), (Properties::Map{{"pu_type", id}}));
    }
}

TEST(GameplayMetricsTest, AnUnknownPowerUpPublishesNothing) {
    auto metrics = std::make_shared<RecordingMetrics>();
    try {
        // The id has to be resolved before anything is published: the error is thrown, and the
        // recorder must still be empty after the catch.
        GameplayMetrics(metrics).PowerUpConsumed(static_cast<PowerUp>(9));
        FAIL() << "no error";
    } catch (const PowerUpNotFoundError& e) {
        EXPECT_STREQ(e.what(), "No PowerUp found");
    }
    EXPECT_TRUE(metrics->events.empty());
}

TEST(GameplayMetricsTest, PlayingAGameSendsTheTurnAsText) {
    auto metrics = std::make_shared<RecordingMetrics>();
    GameplayMetrics(metrics).PlayGame(3);
    ASSERT_EQ(metrics->events.size(), 1u);
    EXPECT_EQ(metrics->events[0].first, "gmp_play_game");
    EXPECT_EQ(metrics->events[0].second.Data(), (Properties::Map{{"turn_number", std::string("3")}}));
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Infrastructure
