/*
 * Publishes the story events through the shared metrics service, handing over an event name and a
 * property bag built from the arguments. Nothing is stored or filtered here, so calling a method
 * twice publishes twice.
 */
#include "Stories/Infrastructure/StoryMetrics.h"

namespace Korvane::Tallorin::Stories::Infrastructure {

using Analytics::Data::Properties;

void StoryMetrics::OnQuestStart(const std::string& storyName, const std::string& questName) {
    metricsService_->PublishMetric("gmp_quest_start",
                                   Properties({{"story_name", storyName}, {"quest_name", questName}}));
}

// Meant for lost rounds as well as won ones: completedQuest only fills "player_win" and does not
// decide whether the event is published.
void StoryMetrics::OnQuestEnded(const std::string& storyName, const std::string& questName, std::int64_t score,
                                bool completedQuest) {
    metricsService_->PublishMetric(
        "gmp_quest_finished",
        Properties(
            {{"story_name", storyName}, {"quest_name", questName}, {"score", score}, {"player_win", completedQuest}}));
}

void StoryMetrics::OnQuestUnlock(const std::string& storyName, const std::string& questName) {
    metricsService_->PublishMetric("nav_quest_unlock",
                                   Properties({{"story_name", storyName}, {"quest_name", questName}}));
}

void StoryMetrics::OnStoryCompleted(const std::string& storyName) {
    metricsService_->PublishMetric("nav_story_completed", Properties({{"story_name", storyName}}));
}

}  // namespace Korvane::Tallorin::Stories::Infrastructure
