#pragma once

#include <memory>
#include <string>

#include "Analytics/MetricsService.h"

namespace Korvane::Tallorin::Shell::Navigation {

// The navigation, landing and tutorial events: one event per operation, most without properties.
class NavigationMetrics {
public:
    // Where the match summary was opened from; sent by its name.
    enum class FromLocation { gameplay = 0, matchesList = 1 };

    explicit NavigationMetrics(std::shared_ptr<Generic::Metrics::MetricsService> metricsService)
        : metricsService_(std::move(metricsService)) {}

    void SplashScreenVisited();          // "cnv_splash"
    void LandingScreenVisited();         // "cnv_landing"
    void RoundWordsPopup();              // "nav_words_open"
    void NewGame();                      // "nav_new_game"
    void InviteFriends();                // "nav_invite_friend"
    void UpdateFriends();                // "nav_update_friends"
    void NavigateToHome();               // "nav_dashboard"
    void NavigateToMatches();            // "nav_matches"
    void NavigateToShop();               // "nav_shop"
    void TutorialClassicGameplaySeen();  // "nav_tutorial_classic_gameplay"
    void TutorialClassicCoinsSeen();     // "nav_tutorial_classic_coins"
    void TutorialClassicDoubleSeen();    // "nav_tutorial_classic_double"
    void TutorialClassicTripleSeen();    // "nav_tutorial_classic_triple"
    void TutorialStoriesSeen();          // "nav_tutorial_stories"
    // "nav_match_summary" with "from_location".
    void NavigateToMatchSummary(FromLocation from);
    void NavigateToStories();  // "nav_dashboard_story"
    void LandedOnStories();    // "nav_story"
    // "nav_quests" with "story_name"; both operations send the same event.
    void NavigateToQuests(const std::string& storyName);
    void LandedOnQuests(const std::string& storyName);
    // "nav_missions_open" with "from": "dashboard".
    void LandedOnMissions();

    static std::string ToString(FromLocation from);

private:
    void Publish(const std::string& name);

    std::shared_ptr<Generic::Metrics::MetricsService> metricsService_;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
