#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "EndToEnd/EndToEndFixture.h"
#include "backend/World/Accounts.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

using StartUpErrorRoadsTest = EndToEndFixture;

constexpr const char* welcomeButton = "Authentication/Welcome/LoginAccount";
constexpr const char* accept = "ErrorPopup/Panel/AcceptButton";
constexpr const char* username = "Dashboard/Home/Content/UserInfo/Username";

// Taps the error popup's accept whenever it shows (a failure may reach the popup more than once) until `done`.
bool AcceptErrorsUntil(AppHarness& app, const std::function<bool()>& done) {
    return app.RunUntil([&] {
        if (app.IsTouchable(accept)) app.Tap(accept);
        return done() && !app.IsTouchable(accept);
    });
}

TEST_F(StartUpErrorRoadsTest, AnAccountCreationAnswered500LeadsBackToTheWelcomeScreenWhereARetryGetsIn) {
    // The first account creation fails on the backend; the next ones reach its world.
    auto creations = std::make_shared<std::atomic<int>>(0);
    backend.Handle("POST", "/ixtal/api/users",
                   [creations, world = world.AsHandler()](const Backend::RecordedRequest& request) {
                       if ((*creations)++ == 0) return Backend::Reply(500, R"({"message":"down for a moment"})");
                       return world(request);
                   });
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }));
    ASSERT_TRUE(app->Tap(welcomeButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable("Authentication/EnterEmail/Ok"); }));
    ASSERT_TRUE(app->Type("Authentication/EnterEmail/Email", "second.try@example.com"));
    ASSERT_TRUE(app->Tap("Authentication/EnterEmail/Ok"));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
        << "the error popup's accept for the refused creation: " << app->WhyNotTouchable(accept);
    EXPECT_EQ(*creations, 1);
    EXPECT_FALSE(world.Accounts().UserByEmail("second.try@example.com").IsPresent());

    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }))
        << "the accept leads back to the welcome screen";
    EXPECT_FALSE(app->HomeShown()) << "no home with nobody signed in";
    EXPECT_FALSE(app->IsShown("BusyScreen")) << "the busy overlay is taken down";

    ASSERT_TRUE(SignUp("second.try@example.com")) << "the retry gets in";
    const auto account = world.Accounts().UserByEmail("second.try@example.com");
    ASSERT_TRUE(account.IsPresent());
    EXPECT_EQ(app->TextOf(username), account->Username);
}

// The device's stored player starts the app while the backend cannot be reached, in two ways: the backend is down
// (its connections refused), or the device is offline. Once it can be reached again, the popup's accept runs the
// start-up check again and opens home for that player, never the welcome screen.
TEST_F(StartUpErrorRoadsTest, AStartThatCannotReachTheBackendOpensHomeForTheStoredPlayerOnceItCan) {
    struct Case {
        std::string name;
        bool offline;  // the device has no network; otherwise the backend is down
    };
    const Case cases[] = {{"backend down", false}, {"device offline", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();  // a new device for each case: nothing runs on it while it is wiped
        AppHarness::WipeDevice();
        const std::string email = std::string(c.offline ? "offline" : "down") + ".start@example.com";
        Boot();
        ASSERT_TRUE(SignUp(email));
        const auto account = world.Accounts().UserByEmail(email);
        ASSERT_TRUE(account.IsPresent());

        const int port = backend.Port();
        app.reset();
        if (c.offline) {
            AppHarness::SetDeviceOnline(false);
        } else {
            backend.Stop();
        }
        Boot();
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
            << "the error popup's accept: " << app->WhyNotTouchable(accept);
        EXPECT_FALSE(app->HomeShown());

        if (c.offline) {
            AppHarness::SetDeviceOnline(true);
        } else {
            backend.Start(port);
        }
        bool welcomed = false;
        ASSERT_TRUE(AcceptErrorsUntil(*app, [&] {
            welcomed = welcomed || app->IsTouchable(welcomeButton);
            return app->HomeShown();
        })) << "home never opened after the accept";
        EXPECT_FALSE(welcomed) << "the stored player was sent to the welcome screen";
        EXPECT_EQ(app->TextOf(username), account->Username);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
