#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "EndToEnd/AppHarness.h"
#include "EndToEnd/ElementPaths.h"
#include "Support/TempDirectory.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Accounts.h"
#include "backend/World/DemoStore.h"

namespace Korvane::Tallorin::EndToEnd {

// The app booted headless against the local backend's world on a fresh device; Boot again for a restart.
class EndToEndFixture : public Korvane::Testing::LocalBackendFixture {
protected:
    void SetUp() override {
        LocalBackendFixture::SetUp();
        AppHarness::WipeDevice();
        AppHarness::SetDeviceOnline(true);
    }
    void TearDown() override {
        app.reset();
        LocalBackendFixture::TearDown();
    }

    // Ends the running app, if any, and starts another one on the same device, with the demo world's store as
    // run.sh starts the program.
    AppHarness& Boot() {
        app.reset();
        if (!demoStoreOpened) {
            Backend::OpenDemoStore(world, DemoStore());
            demoStoreOpened = true;
        }
        app = std::make_unique<AppHarness>(backend.BaseUrl(), DemoStore());
        return *app;
    }
    std::filesystem::path DemoStore() const { return demoWorld.Path() / "store.json"; }
    // Frames until `next` holds, the desktop's simulated full-screen ads (the interstitial after a match round or on
    // the story screens) closed as a player closes them whenever one lies over the screen.
    bool RunUntilPastTheAds(const std::function<bool()>& next, int maxFrames = 3600) {
        constexpr const char* close = "Interstitial/Close";
        return app->RunUntil(
            [&] {
                if (app->IsTouchable(close)) app->Tap(close);
                return next();
            },
            maxFrames);
    }
    // Frames until the dashboard's home shows.
    bool RunUntilHome() {
        return app->RunUntil([&] { return app->HomeShown(); });
    }
    // From the welcome screen of a first start: the e-mail button, the address typed, OK; true once home opened.
    bool SignUp(const std::string& email) { return app->SignUp(email); }
    // A first start on this device and a sign-up to home; `player` is the new account.
    void SignUpNewPlayer(const std::string& email) {
        Boot();
        ASSERT_TRUE(SignUp(email)) << "home never opened";
        player = world.Accounts().UserByEmail(email)->Id;
    }
    // From the welcome screen: the e-mail, then the account's password; true once home opened.
    ::testing::AssertionResult LogIn(const std::string& email, const std::string& password) {
        if (auto tapped = TapWhenTouchable(welcomeButton); !tapped) return tapped;
        if (!app->RunUntil([&] { return app->IsTouchable(emailOk); }) || !app->Type(emailField, email)) {
            return ::testing::AssertionFailure() << "no e-mail screen: " << app->WhyNotTouchable(emailOk);
        }
        if (auto tapped = app->Tap(emailOk); !tapped) return tapped;
        if (!app->RunUntil([&] { return app->IsTouchable(passwordOk); }) || !app->Type(passwordField, password)) {
            return ::testing::AssertionFailure() << "no password screen: " << app->WhyNotTouchable(passwordOk);
        }
        if (auto tapped = app->Tap(passwordOk); !tapped) return tapped;
        if (!RunUntilHome()) return ::testing::AssertionFailure() << "home never opened after the log-in";
        return ::testing::AssertionSuccess();
    }
    // The requests the backend received whose path holds `part` (and of `method`, when one is given).
    std::size_t RequestsTo(std::string_view part, std::string_view method = {}) const {
        std::size_t count = 0;
        for (const auto& request : backend.Requests()) {
            count += (method.empty() || request.Method == method) && request.Path.find(part) != std::string::npos;
        }
        return count;
    }

    // Waits for the element to take a touch, then taps it; a failure says what lies there instead.
    ::testing::AssertionResult TapWhenTouchable(std::string_view path) {
        if (!app->RunUntil([&] { return app->IsTouchable(path); })) {
            return ::testing::AssertionFailure() << path << " never took a touch: " << app->WhyNotTouchable(path);
        }
        return app->Tap(path);
    }

    // A tap at an element that must become touchable, saying what the player sees there when it does not.
    void TapOn(std::string_view path) {
        ASSERT_TRUE(app->RunUntil([&] { return app->IsTouchable(path); }, 600))
            << std::string(path) << " cannot be touched: " << app->WhyNotTouchable(path);
        ASSERT_TRUE(app->Tap(path));
    }

    Korvane::Testing::TempDirectory demoWorld;
    bool demoStoreOpened = false;

    std::unique_ptr<AppHarness> app;
    std::int64_t player = 0;
};

}  // namespace Korvane::Tallorin::EndToEnd
