/*
 * Turns each navigation call into one event on the metrics service given at construction. Events
 * without properties go through Publish, while those with a property build a one-entry set and
 * call the service themselves. Nothing is remembered between calls, so a repeated call sends the
 * event again.
 */
#include "Shell/Navigation/NavigationMetrics.h"

namespace Korvane::Tallorin::Shell::Navigation {

using Analytics::Data::Properties;

// Any value other than gameplay gives "matchesList", so a new enumerator needs its own case here.
std::string NavigationMetrics::ToString(FromLocation from) {
    return from == FromLocation::gameplay ? "gameplay" : "matchesList";
}

void NavigationMetrics::SplashScreenVisited() {
    Publish("cnv_splash");
}

void NavigationMetrics::LandingScreenVisited() {
    Publish("cnv_landing");
}

void NavigationMetrics::RoundWordsPopup() {
    Publish("nav_words_open");
}

void NavigationMetrics::NewGame() {
    Publish("nav_new_game");
}

void NavigationMetrics::InviteFriends() {
    Publish("nav_invite_friend");
}

void NavigationMetrics::UpdateFriends() {
    Publish("nav_update_friends");
}

void NavigationMetrics::NavigateToHome() {
    Publish("nav_dashboard");
}

void NavigationMetrics::NavigateToMatches() {
    Publish("nav_matches");
}

void NavigationMetrics::NavigateToShop() {
    Publish("nav_shop");
}

void NavigationMetrics::TutorialClassicGameplaySeen() {
    Publish("nav_tutorial_classic_gameplay");
}

void NavigationMetrics::TutorialClassicCoinsSeen() {
    Publish("nav_tutorial_classic_coins");
}

void NavigationMetrics::TutorialClassicDoubleSeen() {
    Publish("nav_tutorial_classic_double");
}

void NavigationMetrics::TutorialClassicTripleSeen() {
    Publish("nav_tutorial_classic_triple");
}

void NavigationMetrics::TutorialStoriesSeen() {
    Publish("nav_tutorial_stories");
}

// A summary opened with FromLocation::gameplay is sent with "from_location" set to "gameplay".
void NavigationMetrics::NavigateToMatchSummary(FromLocation from) {
    metricsService_->PublishMetric("nav_match_summary", Properties({{"from_location", ToString(from)}}));
}

void NavigationMetrics::NavigateToStories() {
    Publish("nav_dashboard_story");
}

void NavigationMetrics::LandedOnStories() {
    Publish("nav_story");
}

// The name is sent as given, even when empty.
void NavigationMetrics::NavigateToQuests(const std::string& storyName) {
    metricsService_->PublishMetric("nav_quests", Properties({{"story_name", storyName}}));
}

// Forwards the call, so using both operations for one visit sends "nav_quests" twice.
void NavigationMetrics::LandedOnQuests(const std::string& storyName) {
    NavigateToQuests(storyName);
}

void NavigationMetrics::LandedOnMissions() {
    metricsService_->PublishMetric("nav_missions_open", Properties({{"from", std::string("dashboard")}}));
}

// For events with no properties; the service must not be null, here and in the methods that call
// it directly.
void NavigationMetrics::Publish(const std::string& name) {
    metricsService_->PublishMetric(name);
}

}  // namespace Korvane::Tallorin::Shell::Navigation
