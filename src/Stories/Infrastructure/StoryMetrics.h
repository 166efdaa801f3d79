#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Stories::Infrastructure {

// The story mode's analytics events; every event gets a property bag of its own.
class StoryMetrics {
public:
    explicit StoryMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    // "gmp_quest_start" with "story_name" and "quest_name".
    void OnQuestStart(const std::string& storyName, const std::string& questName);
    // "gmp_quest_finished" with the names, "score" (a number) and "player_win" (a flag).
    void OnQuestEnded(const std::string& storyName, const std::string& questName, std::int64_t score,
                      bool completedQuest);
    // "nav_quest_unlock" with "story_name" and "quest_name".
    void OnQuestUnlock(const std::string& storyName, const std::string& questName);
    // "nav_story_completed" with "story_name".
    void OnStoryCompleted(const std::string& storyName);

private:
    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Stories::Infrastructure
