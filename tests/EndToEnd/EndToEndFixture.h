#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "EndToEnd/AppHarness.h"
#include "Support/TempDirectory.h"
#include "Support/TestBackendFixture.h"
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
    bool SignUp(const std::string& email) {
        constexpr const char* login = "Authentication/Welcome/LoginAccount";
        constexpr const char* ok = "Authentication/EnterEmail/Ok";
        return app->RunUntil([&] { return app->IsTouchable(login); }) && app->Tap(login) &&
               app->RunUntil([&] { return app->IsTouchable(ok); }) &&
               app->Type("Authentication/EnterEmail/Email", email) && app->Tap(ok) && RunUntilHome();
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
};

}  // namespace Korvane::Tallorin::EndToEnd
