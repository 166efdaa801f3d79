/*
 * Boots the app on a fresh device and then again on one that has signed in, and checks which
 * screen the player meets first. The fixture supplies the app, the backend's world and the wait
 * for home, and each step waits until an element can be touched before it is tapped. A second Boot
 * within one test stands for a restart.
 */
#include <gtest/gtest.h>

#include <string>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "backend/World/Accounts.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using StartUpTest = EndToEndFixture;

TEST_F(StartUpTest, AFirstStartShowsTheWelcomeScreenAndANewEmailAccountOpensHome) {
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); })) << "the welcome screen never showed";
    EXPECT_FALSE(app->HomeShown());

    ASSERT_TRUE(app->Tap(welcomeButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("Authentication/EnterEmail/Ok"); }));
    ASSERT_TRUE(app->Type("Authentication/EnterEmail/Email", "first.start@example.com"));
    ASSERT_TRUE(app->Tap("Authentication/EnterEmail/Ok"));
    ASSERT_TRUE(RunUntilHome()) << "home never opened";

    const auto account = world.Accounts().UserByEmail("first.start@example.com");
    ASSERT_TRUE(account.IsPresent()) << "the account was not created on the backend";
    // Ties the user the client shows to the record the backend made, so a sign-in known to the
    // client alone would fail here.
    EXPECT_EQ(app->Dashboard().LoggedUser().Id, account->Id);
    EXPECT_FALSE(app->IsTouchable(welcomeButton)) << "the welcome screen stays over home";
}

TEST_F(StartUpTest, ARestartOnTheSameDeviceOpensHomeWithoutTheWelcomeScreen) {
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }));
    ASSERT_TRUE(app->Tap(welcomeButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("Authentication/EnterEmail/Ok"); }));
    ASSERT_TRUE(app->Type("Authentication/EnterEmail/Email", "returning@example.com"));
    ASSERT_TRUE(app->Tap("Authentication/EnterEmail/Ok"));
    ASSERT_TRUE(RunUntilHome());

    Boot();
    // Latched at each check, because a welcome screen that shows briefly and is gone before home
    // opens would be missed by a single look at the end.
    bool welcomeShown = false;
    ASSERT_TRUE(app->RunUntil([&] {
        welcomeShown = welcomeShown || app->IsTouchable(welcomeButton);
        return app->HomeShown();
    })) << "home never opened after the restart";
    EXPECT_FALSE(welcomeShown);
    EXPECT_EQ(app->Dashboard().LoggedUser().Email, "returning@example.com");
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
