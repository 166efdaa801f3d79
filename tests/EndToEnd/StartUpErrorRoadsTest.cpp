#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>

#include "EndToEnd/ElementPaths.h"
#include "EndToEnd/EndToEndFixture.h"
#include "backend/World/Accounts.h"

namespace Korvane::Tallorin::EndToEnd {
namespace {

constexpr const char* username = "Dashboard/Home/Content/UserInfo/Username";
constexpr const char* splash = "LoadingPanel/WelcomeSplash";
constexpr const char* settingsButton = "Dashboard/TopBar/Settings";
constexpr const char* logOutButton = "SettingsPopup/Main/LogOut";
constexpr const char* newPassword = "SettingsPopup/ChangePassword/NewPassword";
constexpr const char* repeatPassword = "SettingsPopup/ChangePassword/RepeatNewPassword";
constexpr const char* confirmPassword = "SettingsPopup/ChangePassword/Confirm";

// Holds answers of the backend until opened; opened at the latest when it goes, so that no thread of the backend is
// left waiting.
struct Gate {
    std::promise<void> promise;
    std::shared_future<void> open = promise.get_future().share();
    bool opened = false;
    void Open() {
        if (!std::exchange(opened, true)) promise.set_value();
    }
    ~Gate() { Open(); }
};

// Taps the error popup's accept whenever it shows (a failure may reach the popup more than once) until `done`.
bool AcceptErrorsUntil(AppHarness& app, const std::function<bool()>& done) {
    return app.RunUntil([&] {
        if (app.IsTouchable(accept)) app.Tap(accept);
        return done() && !app.IsTouchable(accept);
    });
}

class StartUpErrorRoadsTest : public EndToEndFixture {
protected:
    // The settings' log-out from home. An account without a password is asked for one first, and its log-out goes
    // through once the password is set. The player's requests still on their way then find nobody signed in, which
    // is no news to a player who left: no error popup shows, and the welcome screen stays, never home.
    ::testing::AssertionResult LogOut(bool setsPassword) {
        if (auto tapped = TapWhenTouchable(settingsButton); !tapped) return tapped;
        if (auto tapped = TapWhenTouchable(logOutButton); !tapped) return tapped;
        if (setsPassword) {
            if (!app->RunUntil([&] { return app->IsTouchable(confirmPassword); })) {
                return ::testing::AssertionFailure()
                       << "no password asked for: " << app->WhyNotTouchable(confirmPassword);
            }
            if (!app->Type(newPassword, "secret-42") || !app->Type(repeatPassword, "secret-42")) {
                return ::testing::AssertionFailure() << "the password fields take no typing";
            }
            if (auto tapped = app->Tap(confirmPassword); !tapped) return tapped;
        }
        return WelcomedWithoutErrors();
    }
    // A player with a password signs in, and the app restarts after the backend refused every token of that
    // session (its access and refresh tokens expired there), until the refusal's popup can be accepted.
    ::testing::AssertionResult RestartWithTheSessionRefused(const std::string& email, std::int64_t& id) {
        id = world.Accounts().AddUser({.Email = email, .Password = std::string("opensesame")});
        Boot();
        if (auto in = LogIn(email, "opensesame"); !in) return in;
        app.reset();
        world.Accounts().ExpireAccessTokens(id);
        world.Accounts().ExpireRefreshTokens(id);
        Boot();
        if (!app->RunUntil([&] { return app->IsTouchable(accept); })) {
            return ::testing::AssertionFailure() << "the error popup's accept: " << app->WhyNotTouchable(accept);
        }
        return ::testing::AssertionSuccess();
    }
    // Frames until the welcome screen shows and no transfer is left, failing when an error popup or home showed.
    ::testing::AssertionResult WelcomedWithoutErrors() {
        bool welcomed = false, homeAfterwards = false;
        std::string popup;
        if (!app->RunUntil([&] {
                if (popup.empty() && app->IsShown(accept)) popup = app->TextOf("ErrorPopup/Panel/ErrorMessage");
                welcomed = welcomed || app->IsTouchable(welcomeButton);
                homeAfterwards = homeAfterwards || (welcomed && app->HomeShown());
                return app->IsTouchable(welcomeButton) && facility.ActiveTransfers() == 0;
            })) {
            return ::testing::AssertionFailure()
                   << "no welcome screen after the log-out: " << app->WhyNotTouchable(welcomeButton);
        }
        if (!popup.empty()) return ::testing::AssertionFailure() << "an error popup after the log-out: " << popup;
        if (homeAfterwards) return ::testing::AssertionFailure() << "home opened again after the log-out";
        return ::testing::AssertionSuccess();
    }
};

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

// A player logs out, in both ways the settings offer; the next account's creation on the welcome screen is answered
// 500. The popup's accept leads back to the welcome screen, as on a first start, never to the previous player's home.
TEST_F(StartUpErrorRoadsTest, AfterALogOutAnErrorOnTheWelcomeScreenLeadsBackToItNeverToThePreviousPlayersHome) {
    struct Case {
        std::string name;
        bool hasPassword;  // otherwise the log-out asks for one first
    };
    const Case cases[] = {{"an account with a password", true},
                          {"an account that sets its password to log out", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        AppHarness::WipeDevice();
        const std::string previous = std::string(c.hasPassword ? "kept" : "set") + ".password@example.com";
        const std::string next = std::string(c.hasPassword ? "kept" : "set") + ".next@example.com";
        Boot();
        if (c.hasPassword) {
            world.Accounts().AddUser({.Email = previous, .Password = std::string("opensesame")});
            ASSERT_TRUE(LogIn(previous, "opensesame"));
        } else {
            ASSERT_TRUE(SignUp(previous));
        }
        ASSERT_EQ(app->TextOf(username), world.Accounts().UserByEmail(previous)->Username);
        ASSERT_TRUE(LogOut(!c.hasPassword));
        EXPECT_FALSE(app->HomeShown());

        auto creations = std::make_shared<std::atomic<int>>(0);
        backend.Handle("POST", "/ixtal/api/users",
                       [creations, world = world.AsHandler()](const Backend::RecordedRequest& request) {
                           if ((*creations)++ == 0) return Backend::Reply(500, R"({"message":"down for a moment"})");
                           return world(request);
                       });
        ASSERT_TRUE(app->Tap(welcomeButton));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(emailOk); }));
        ASSERT_TRUE(app->Type(emailField, next));
        ASSERT_TRUE(app->Tap(emailOk));
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
            << "the error popup's accept for the refused creation: " << app->WhyNotTouchable(accept);
        ASSERT_TRUE(app->Tap(accept));
        bool homeShown = false;
        ASSERT_TRUE(app->RunUntil([&] {
            homeShown = homeShown || app->HomeShown();
            return app->IsTouchable(welcomeButton);
        })) << "the accept leads back to the welcome screen: "
            << app->WhyNotTouchable(welcomeButton);
        EXPECT_FALSE(homeShown) << "the previous player's home opened";

        ASSERT_TRUE(SignUp(next)) << "the retry gets in";
        EXPECT_EQ(app->TextOf(username), world.Accounts().UserByEmail(next)->Username);
        EXPECT_EQ(*creations, 2);
    }
}

// A player logs out while requests of theirs are still on their way: the backend holds the answer of one (the
// missions' next time, whose answer leads to more requests of the player) until the welcome screen shows. Whatever
// of the player's fails then, having found nobody signed in, shows no error popup; the next player logs in.
TEST_F(StartUpErrorRoadsTest, ALogOutWithThePlayersRequestsStillOnTheirWayShowsNoErrorPopup) {
    const std::string email = "leaving.early@example.com";
    world.Accounts().AddUser({.Email = email, .Password = std::string("opensesame")});
    world.Accounts().AddUser({.Email = "next.player@example.com", .Password = std::string("next-secret")});
    Gate gate;
    auto held = std::make_shared<std::atomic<bool>>(false);
    backend.SetFallback([open = gate.open, held, world = world.AsHandler()](const Backend::RecordedRequest& request) {
        if (request.Method == "GET" && request.Path.find("/missions/next-time/") != std::string::npos &&
            !held->exchange(true)) {
            open.wait();
        }
        return world(request);
    });

    Boot();
    ASSERT_TRUE(LogIn(email, "opensesame"));
    ASSERT_TRUE(app->RunUntil([&] { return held->load(); })) << "the request to hold was never sent";
    ASSERT_TRUE(TapWhenTouchable(settingsButton));
    ASSERT_TRUE(TapWhenTouchable(logOutButton));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton) || app->IsShown(accept); }));
    EXPECT_FALSE(app->IsShown(accept)) << app->TextOf("ErrorPopup/Panel/ErrorMessage");
    gate.Open();
    EXPECT_TRUE(WelcomedWithoutErrors());

    ASSERT_TRUE(LogIn("next.player@example.com", "next-secret"));
    EXPECT_EQ(app->TextOf(username), world.Accounts().UserByEmail("next.player@example.com")->Username);
}

// A signed-in player changes the password from the settings, and the backend refuses that request's token
// however often it is renewed: the session cannot be renewed, and the stored credentials are cleared. The popup's
// accept leads to the welcome screen, once, never back home with nobody signed in; the player logs in again.
TEST_F(StartUpErrorRoadsTest, ASessionThatCannotBeRenewedLeadsToTheWelcomeScreenWhereALogInGetsIn) {
    const std::string email = "unrenewable@example.com";
    const auto id = world.Accounts().AddUser({.Email = email, .Password = std::string("opensesame")});
    backend.Handle("PUT", "/monolith/api/users/" + std::to_string(id),
                   [](const Backend::RecordedRequest&) { return Backend::Reply(401, R"({"message":"expired"})"); });
    Boot();
    ASSERT_TRUE(LogIn(email, "opensesame"));
    ASSERT_TRUE(TapWhenTouchable(settingsButton));
    ASSERT_TRUE(TapWhenTouchable("SettingsPopup/Main/UserSetting"));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(confirmPassword); }))
        << "no password change: " << app->WhyNotTouchable(confirmPassword);
    ASSERT_TRUE(app->Type(newPassword, "a-new-secret"));
    ASSERT_TRUE(app->Type(repeatPassword, "a-new-secret"));
    ASSERT_TRUE(app->Tap(confirmPassword));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
        << "the error popup's accept: " << app->WhyNotTouchable(accept);

    ASSERT_TRUE(app->Tap(accept));
    int popups = 0;
    bool shown = true, homeShown = false;
    ASSERT_TRUE(app->RunUntil([&] {
        const bool now = app->IsShown(accept);
        popups += now && !shown;
        shown = now;
        if (app->IsTouchable(accept)) app->Tap(accept);
        homeShown = homeShown || app->HomeShown();
        return app->IsTouchable(welcomeButton) && facility.ActiveTransfers() == 0;
    })) << "no welcome screen after the accept: "
        << app->WhyNotTouchable(welcomeButton);
    app->RunFrames(60);
    EXPECT_FALSE(homeShown) << "home with nobody signed in";
    EXPECT_EQ(popups, 0) << "the road to the welcome screen is taken once";
    EXPECT_TRUE(app->IsTouchable(welcomeButton));

    ASSERT_TRUE(LogIn(email, "opensesame"));
    EXPECT_EQ(app->TextOf(username), world.Accounts().UserById(id)->Username);
}

// The device registration that every sign-in makes is answered 500 once, for an account without a password: at a
// restart with its credentials stored, or right after the account was made. The popup's accept checks the stored
// credentials again, and the player gets in; the welcome screen, a dead end for such an account, never shows.
TEST_F(StartUpErrorRoadsTest, AFailedDeviceRegistrationLeadsInWithTheStoredCredentialsNeverToTheWelcomeScreen) {
    struct Case {
        std::string name;
        bool restart;  // otherwise the registration of the account's creation fails
    };
    const Case cases[] = {{"at a restart", true}, {"at the account's creation", false}};
    auto failNext = std::make_shared<std::atomic<bool>>(false);
    backend.SetFallback([failNext, world = world.AsHandler()](const Backend::RecordedRequest& request) {
        if (request.Method == "POST" && request.Path.ends_with("/devices") && failNext->exchange(false)) {
            return Backend::Reply(500, R"({"message":"devices are down"})");
        }
        return world(request);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.reset();
        AppHarness::WipeDevice();
        const std::string email = std::string(c.restart ? "restart" : "creation") + ".devices@example.com";
        if (c.restart) {
            Boot();
            ASSERT_TRUE(SignUp(email));
            app.reset();
        }
        *failNext = true;
        Boot();
        if (!c.restart) {
            ASSERT_TRUE(TapWhenTouchable(welcomeButton));
            ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(emailOk); }));
            ASSERT_TRUE(app->Type(emailField, email));
            ASSERT_TRUE(app->Tap(emailOk));
        }
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
            << "the error popup's accept: " << app->WhyNotTouchable(accept);
        EXPECT_FALSE(*failNext) << "the registration was never asked for";
        const auto account = world.Accounts().UserByEmail(email);
        ASSERT_TRUE(account.IsPresent());
        const auto devices = account->Devices.size();

        ASSERT_TRUE(app->Tap(accept));
        bool welcomed = false;
        ASSERT_TRUE(app->RunUntil([&] {
            welcomed = welcomed || app->IsTouchable(welcomeButton);
            return app->HomeShown();
        })) << "home never opened after the accept: "
            << app->WhyNotTouchable(username);
        EXPECT_FALSE(welcomed) << "the stored player was sent to the welcome screen";
        EXPECT_EQ(app->TextOf(username), account->Username);
        EXPECT_EQ(world.Accounts().UserByEmail(email)->Devices.size(), devices + 1) << "registered on the retry";
    }
}

// The error popup of a failed device registration at a restart is accepted, and tapped again at once, while it
// fades out: the second tap does nothing. The stored credentials are checked once (one more device registered)
// and home opens.
TEST_F(StartUpErrorRoadsTest, ASecondTapWhileTheErrorPopupFadesOutDoesNothing) {
    auto failNext = std::make_shared<std::atomic<bool>>(false);
    backend.SetFallback([failNext, world = world.AsHandler()](const Backend::RecordedRequest& request) {
        if (request.Method == "POST" && request.Path.ends_with("/devices") && failNext->exchange(false)) {
            return Backend::Reply(500, R"({"message":"devices are down"})");
        }
        return world(request);
    });
    const std::string email = "twice.fading@example.com";
    Boot();
    ASSERT_TRUE(SignUp(email));
    app.reset();
    *failNext = true;
    Boot();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(accept); }))
        << "the error popup's accept: " << app->WhyNotTouchable(accept);
    const auto devices = world.Accounts().UserByEmail(email)->Devices.size();

    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->IsShown(accept)) << "the popup fades out";
    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->RunUntil([&] { return app->HomeShown(); })) << "home never opened after the accept";
    ASSERT_TRUE(app->RunUntilNetworkQuiet());
    EXPECT_FALSE(app->IsShown(accept));
    EXPECT_EQ(world.Accounts().UserByEmail(email)->Devices.size(), devices + 1) << "one check, one registration";
}

// A player with a password restarts the app after the backend has refused every token of the session (its access
// and refresh tokens expired there): the refusal's popup shows over the splash. The splash goes, and the popup's
// accept leads to the welcome screen, where the player logs in again.
TEST_F(StartUpErrorRoadsTest, ASessionRefusedAtStartUpTakesTheSplashDownAndLeadsToTheWelcomeScreenWhereALogInGetsIn) {
    const std::string email = "refused.session@example.com";
    std::int64_t id = 0;
    ASSERT_TRUE(RestartWithTheSessionRefused(email, id));
    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }))
        << "the welcome screen after the accept: " << app->WhyNotTouchable(welcomeButton);
    EXPECT_FALSE(app->IsShown(splash));
    EXPECT_FALSE(app->HomeShown());

    ASSERT_TRUE(LogIn(email, "opensesame"));
    EXPECT_EQ(app->TextOf(username), world.Accounts().UserById(id)->Username);
}

// The refused session's popup at start-up is accepted, and the back key pressed at once, while the popup fades out
// over the welcome screen it leads to. The key does nothing: the app stays, on the welcome screen.
TEST_F(StartUpErrorRoadsTest, TheBackKeyWhileTheErrorPopupFadesOutDoesNothing) {
    std::int64_t id = 0;
    ASSERT_TRUE(RestartWithTheSessionRefused("back.fading@example.com", id));
    ASSERT_TRUE(app->Tap(accept));
    ASSERT_TRUE(app->IsShown(accept)) << "the popup fades out";
    app->PressBack();
    ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(welcomeButton); }))
        << "the welcome screen after the accept: " << app->WhyNotTouchable(welcomeButton);
    app->RunFrames(60);
    EXPECT_FALSE(app->Host().IsQuitting()) << "the back key reached the welcome screen under the popup";
    EXPECT_TRUE(app->IsTouchable(welcomeButton));
}

}  // namespace
}  // namespace Korvane::Tallorin::EndToEnd
