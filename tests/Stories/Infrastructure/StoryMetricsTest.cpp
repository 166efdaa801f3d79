/*
 * Calls each StoryMetrics operation listed in a table against a metrics service that only
 * remembers what it is given, then compares the event name and the property map with the expected
 * ones. A new service and a new StoryMetrics are made for each case, so one case's events cannot
 * be counted in the next.
 */
#include "Stories/Infrastructure/StoryMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Stories::Infrastructure {
namespace {

using Analytics::Data::Properties;
using Map = Properties::Map;

// Keeps the contents of each bag it was handed.
class KeepingMetricsService final : public Generic::Metrics::MetricsService {
public:
    // Copies the map out of the bag, so it can be compared after the call has returned. Both lists
    // grow together: the same index means the same event.
    void PublishMetric(const std::string& name, const Properties& properties) override {
        names.push_back(name);
        contents.push_back(properties.Data());
    }
    std::vector<std::string> names;
    std::vector<Map> contents;
};

// Makes a std::string of the literal, so the expected property is built from a string and not from
// a char pointer.
std::string Text(const char* text) {
    return text;
}

TEST(StoryMetricsTest, EveryOperationPublishesItsEventWithItsPropertiesInOrder) {
    struct Case {
        const char* operation;
        std::function<void(StoryMetrics&)> call;
        const char* event;
        Map properties;
    };
    // A lost quest still sends its score of 0 and player_win as false; neither property may be
    // left out.
    const Case cases[] = {
        {"OnQuestStart",
         [](auto& m) { m.OnQuestStart("StoryPirateBronze", "quest_pirate_3"); },
         "gmp_quest_start",
         {{"story_name", Text("StoryPirateBronze")}, {"quest_name", Text("quest_pirate_3")}}},
        {"OnQuestEnded, won",
         [](auto& m) { m.OnQuestEnded("StoryKingBronze", "quest_king_1", 250, true); },
         "gmp_quest_finished",
         {{"story_name", Text("StoryKingBronze")},
          {"quest_name", Text("quest_king_1")},
          {"score", std::int64_t{250}},
          {"player_win", true}}},
        {"OnQuestEnded, lost",
         [](auto& m) { m.OnQuestEnded("StoryKingBronze", "quest_king_1", 0, false); },
         "gmp_quest_finished",
         {{"story_name", Text("StoryKingBronze")},
          {"quest_name", Text("quest_king_1")},
          {"score", std::int64_t{0}},
          {"player_win", false}}},
        {"OnQuestUnlock",
         [](auto& m) { m.OnQuestUnlock("Pirate", "quest_pirate_4"); },
         "nav_quest_unlock",
         {{"story_name", Text("Pirate")}, {"quest_name", Text("quest_pirate_4")}}},
        {"OnStoryCompleted",
         [](auto& m) { m.OnStoryCompleted("StoryNinjaBronze"); },
         "nav_story_completed",
         {{"story_name", Text("StoryNinjaBronze")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        auto service = std::make_shared<KeepingMetricsService>();
        StoryMetrics metrics(service);
        c.call(metrics);
        // Stops the case here if nothing was published, since the lines below read index 0.
        ASSERT_EQ(service->names.size(), 1u);
        EXPECT_EQ(service->names[0], c.event);
        EXPECT_EQ(service->contents[0], c.properties);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories::Infrastructure
