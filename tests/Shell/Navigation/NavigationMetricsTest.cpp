/*
 * Runs the navigation and user metrics against a recording service and compares what they publish
 * with a table of expected events. A row holds a call, an event name and a property map, and one
 * loop plays the rows, so a new operation is covered by adding a row. Both metrics objects share
 * the service that the loop makes afresh for a row, which lets the check on the number of events
 * catch a second event from either of them.
 */
#include "Shell/Navigation/NavigationMetrics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Shell/Navigation/UserMetrics.h"
#include "Support/RegistryFakes.h"

namespace Korvane::Tallorin::Shell::Navigation {
namespace {

using Analytics::Data::Properties;
using Map = Properties::Map;
using Tallorin::Testing::RecordingMetricsService;

// Makes the expected value a std::string; a bare literal would enter the map as a const char*, or
// as whatever that converts to.
std::string Text(const char* text) {
    return text;
}

TEST(ShellMetricsTest, EveryOperationPublishesItsOneEventWithItsPropertiesInOrder) {
    // Rows that register this user expect its name, device language and country. The id and email
    // address are set but missing from those rows, and as the maps are compared whole, sending
    // either would fail the test.
    const Services::Dtos::User user{
        .Id = 9, .Username = "Ferran", .Email = "f@example.com", .Country = "ES", .DeviceLanguage = "ca"};
    // operation is the label for failure messages; call gets both metrics objects so that one
    // signature serves the two classes, and a row ignores the one it does not test.
    struct Case {
        const char* operation;
        std::function<void(NavigationMetrics&, UserMetrics&)> call;
        const char* event;
        Map properties;
    };
    // Some rows share an event and differ in a property: the two registrations both send
    // cnv_landing_confirm, with from set to Email or Facebook. Lambdas that use user capture it by
    // reference, so the table must not outlive it.
    const Case cases[] = {
        {"SplashScreenVisited", [](auto& n, auto&) { n.SplashScreenVisited(); }, "cnv_splash", {}},
        {"LandingScreenVisited", [](auto& n, auto&) { n.LandingScreenVisited(); }, "cnv_landing", {}},
        {"RoundWordsPopup", [](auto& n, auto&) { n.RoundWordsPopup(); }, "nav_words_open", {}},
        {"NewGame", [](auto& n, auto&) { n.NewGame(); }, "nav_new_game", {}},
        {"InviteFriends", [](auto& n, auto&) { n.InviteFriends(); }, "nav_invite_friend", {}},
        {"UpdateFriends", [](auto& n, auto&) { n.UpdateFriends(); }, "nav_update_friends", {}},
        {"NavigateToHome", [](auto& n, auto&) { n.NavigateToHome(); }, "nav_dashboard", {}},
        {"NavigateToMatches", [](auto& n, auto&) { n.NavigateToMatches(); }, "nav_matches", {}},
        {"NavigateToShop", [](auto& n, auto&) { n.NavigateToShop(); }, "nav_shop", {}},
        {"TutorialClassicGameplaySeen",
         [](auto& n, auto&) { n.TutorialClassicGameplaySeen(); },
         "nav_tutorial_classic_gameplay",
         {}},
        {"TutorialClassicCoinsSeen",
         [](auto& n, auto&) { n.TutorialClassicCoinsSeen(); },
         "nav_tutorial_classic_coins",
         {}},
        {"TutorialClassicDoubleSeen",
         [](auto& n, auto&) { n.TutorialClassicDoubleSeen(); },
         "nav_tutorial_classic_double",
         {}},
        {"TutorialClassicTripleSeen",
         [](auto& n, auto&) { n.TutorialClassicTripleSeen(); },
         "nav_tutorial_classic_triple",
         {}},
        {"TutorialStoriesSeen", [](auto& n, auto&) { n.TutorialStoriesSeen(); }, "nav_tutorial_stories", {}},
        {"NavigateToMatchSummary gameplay",
         [](auto& n, auto&) { n.NavigateToMatchSummary(NavigationMetrics::FromLocation::gameplay); },
         "nav_match_summary",
         {{"from_location", Text("gameplay")}}},
        {"NavigateToMatchSummary matchesList",
         [](auto& n, auto&) { n.NavigateToMatchSummary(NavigationMetrics::FromLocation::matchesList); },
         "nav_match_summary",
         {{"from_location", Text("matchesList")}}},
        {"NavigateToStories", [](auto& n, auto&) { n.NavigateToStories(); }, "nav_dashboard_story", {}},
        {"LandedOnStories", [](auto& n, auto&) { n.LandedOnStories(); }, "nav_story", {}},
        {"NavigateToQuests",
         [](auto& n, auto&) { n.NavigateToQuests("StoryPirateBronze"); },
         "nav_quests",
         {{"story_name", Text("StoryPirateBronze")}}},
        {"LandedOnQuests",
         [](auto& n, auto&) { n.LandedOnQuests("StoryKingBronze"); },
         "nav_quests",
         {{"story_name", Text("StoryKingBronze")}}},
        {"LandedOnMissions",
         [](auto& n, auto&) { n.LandedOnMissions(); },
         "nav_missions_open",
         {{"from", Text("dashboard")}}},
        {"NewUserRegister",
         [&](auto&, auto& u) { u.NewUserRegister(user); },
         "cnv_landing_confirm",
         {{"username", Text("Ferran")},
          {"language_device", Text("ca")},
          {"country_app", Text("ES")},
          {"from", Text("Email")}}},
        {"NewSocialUserRegister",
         [&](auto&, auto& u) { u.NewSocialUserRegister(user); },
         "cnv_landing_confirm",
         {{"username", Text("Ferran")},
          {"language_device", Text("ca")},
          {"country_app", Text("ES")},
          {"from", Text("Facebook")}}},
        {"Logout", [](auto&, auto& u) { u.Logout(); }, "nav_logout_button", {{"user_type", Text("classic")}}},
        {"ClaimedReward",
         [](auto&, auto& u) { u.ClaimedReward("coins"); },
         "nav_dailybonus_claimed",
         {{"reward_name", Text("coins")}}},
        {"NoConnection",
         [](auto&, auto& u) { u.NoConnection(Services::Infrastructure::NoConnectionError("https://m.example/api/x")); },
         "nav_no_connection_open",
         {{"from", Text("source: https://m.example/api/x")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // A service shared between rows would still hold the earlier rows' events, and the size of
        // one below would fail from the second row on.
        auto service = std::make_shared<RecordingMetricsService>();
        NavigationMetrics navigation(service);
        UserMetrics users(service);
        c.call(navigation, users);
        // Stops the test when the count is wrong, since events[0] does not exist in an empty list.
        ASSERT_EQ(service->events.size(), 1u);
        EXPECT_EQ(service->events[0].name, c.event);
        EXPECT_EQ(service->events[0].properties.Data(), c.properties);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Navigation
