/*
 * Boots the complete application on a headless host and runs frames until an expected screen,
 * sound or event appears. Boot joins the host, the settings for the local backend and the scene
 * coordinator in a ConfigurationLoader component, and the tests then read the built scene through
 * the coordinator. Stored credentials, the translator and the analytics record outlive a single
 * test, so the fixture clears the first two and the tests compare the third with an earlier count.
 */
#include "Shell/Composition/ApplicationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/ProductAnalyticsSdk.h"
#include "Shell/Composition/ClassWideServices.h"
#include "Shell/Coordination/ConfigurationLoader.h"
#include "Shell/Coordination/StartupSettings.h"
#include "Support/ConsoleCapture.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Testing::SdkEvents;

// The whole application as the program starts it, headless, against the local backend over loopback.
class ApplicationSceneTest : public Korvane::Testing::LocalBackendFixture {
protected:
    // Boot and TearDown both reach into EngineInfrastructure, so the stores in memory have to be
    // in place before the first test runs.
    static void SetUpTestSuite() { Testing::UseClassWideTestServices(); }
    void TearDown() override {
        // The coordinator was built on the host, so the fixture gives up its share before
        // destroying the host. The base fixture is torn down last, after the application that
        // talks to its backend.
        coordinator.reset();
        host.reset();
        // The device's stores are the whole test program's: the next test starts signed out.
        EngineInfrastructure::StaticCredentialsService()->Clear();
        // The translator is held statically, so without this the next test would begin with the
        // one set here.
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
        LocalBackendFixture::TearDown();
    }

    void Boot() {
        // Boot can run twice in one test. This assignment destroys the host of the earlier run,
        // which is why the restart test drops its coordinator beforehand.
        host = std::make_unique<Engine::Host>();
        auto settings = Coordination::StartupSettings::Load(*resources, backend.BaseUrl());
        coordinator = std::make_shared<SceneCoordinator>(*host, resources, "local");
        host->CreateObject("ConfigurationLoader")
            ->AddComponent<Coordination::ConfigurationLoader>(std::move(settings), coordinator,
                                                              EngineInfrastructure::Preferences(), resources);
    }
    // Frames of 1/60 s, waiting for the transfers between them, until the condition holds (at most 20 s).
    bool RunUntil(const std::function<bool()>& done) {
        // The limit is real time because the transfers are real, while the frames advance the
        // application by a fixed 1/60 s however long they take.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < until) {
            // Checked before the frame, so a condition that already holds costs no frame.
            if (done()) return true;
            host->RunFrame(1.0f / 60.0f);
            facility.WaitForActivity(std::chrono::milliseconds(2));
        }
        // The last frame before the deadline may have met the condition, so it is checked once
        // more.
        return done();
    }
    const ApplicationScene& Scene() const { return coordinator->Scene(); }

    // Created with the fixture and so before Boot, which lets it catch the environment line
    // printed during start-up.
    Korvane::Testing::ConsoleCapture console;
    std::unique_ptr<Engine::Host> host;
    std::shared_ptr<const Storage::Resources> resources =
        std::make_shared<Storage::FileResources>(Storage::FileResources::DefaultRoot());
    std::shared_ptr<SceneCoordinator> coordinator;
};

TEST_F(ApplicationSceneTest, AFirstStartNamesTheLocalEnvironmentAndReachesTheWelcomeScreen) {
    Boot();
    const auto& lines = console.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ENVIRONMENT: local"), lines.end());
    ASSERT_NE(Scene().Coordinator, nullptr);
    auto& authentication = Scene().Coordinator->AuthenticationContext->AuthenticationPresenter();
    // Both conditions are needed: the presenter may be active while the splash still covers it.
    ASSERT_TRUE(RunUntil([&] { return authentication.IsActive() && !Scene().Loader->WelcomeSplash->ActiveSelf(); }));
    EXPECT_EQ(authentication.Screen(), Authentication::Delivery::Presentation::AuthenticationScreen::Welcome);
    EXPECT_EQ(Scene().Dashboard->Subscriptions(), 0u) << "nobody signed in";
    EXPECT_TRUE(RunUntil([&] { return Scene().Audio.Music->Home->IsPlaying(); })) << "once the intro is over";
    EXPECT_EQ(Scene().Audio.Music->Home->Starts("bgm_home"), 1);
    EXPECT_EQ(Scene().Coordinator->Wiring().UserWirings(), 0);
}

TEST_F(ApplicationSceneTest, TheSceneFillsTheScreenAndRecordsTheSplashVisitOnceWhenItStarts) {
    // The SDK's record belongs to the whole test program and may hold visits from earlier tests,
    // so the expectations are relative to this count.
    const int before = SdkEvents("cnv_splash");
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Scene().Root != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return SdkEvents("cnv_splash") > before; })) << "no splash visit";
    // Gives a second, unwanted event ten more frames to show up before the exact count is checked.
    for (int i = 0; i < 10; ++i) host->RunFrame(1.0f / 60.0f);
    EXPECT_EQ(SdkEvents("cnv_splash"), before + 1);

    // Every canvas, and a popup's background stretched down from it, covers the whole screen.
    for (const auto& canvas : {Scene().GeneralCanvas, Scene().SingleplayerCanvas, Scene().MultiplayerCanvas,
                               Scene().Overlay}) {
        Engine::Vector2 corners[4];
        // Fills four corners, of which 0 and 2 are opposite ones. Together they fix the whole
        // rectangle, here 1080 by 1920 from the origin.
        canvas->Transform().WorldCorners(corners);
        EXPECT_EQ(corners[0], (Engine::Vector2{0, 0})) << canvas->Name();
        EXPECT_EQ(corners[2], (Engine::Vector2{1080, 1920})) << canvas->Name();
    }
    Engine::Vector2 corners[4];
    Scene().Error->BackgroundInput->Object().Transform().WorldCorners(corners);
    EXPECT_EQ(corners[0], (Engine::Vector2{0, 0}));
    EXPECT_EQ(corners[2], (Engine::Vector2{1080, 1920}));
}

TEST_F(ApplicationSceneTest, ANewAccountOpensHomeAndARestartOpensItWithoutTheWelcomeScreen) {
    Boot();
    // A pointer and not a reference, because the second Boot builds a new presenter and this has
    // to be pointed at it.
    auto* authentication = &Scene().Coordinator->AuthenticationContext->AuthenticationPresenter();
    ASSERT_TRUE(RunUntil([&] { return authentication->IsActive(); }));
    Scene().Coordinator->AuthenticationContext->Core().CreateAccount().OnNext("ana@tallorin.example");
    // Goes through Scene() on every call, so the same lambda works for the second run, where a
    // stored reference to the view would dangle.
    const auto home = [this] { return Scene().Dashboard->Scene.HomeView->IsActive(); };
    ASSERT_TRUE(RunUntil(home)) << "the matches list fetched, then home\n" << ::testing::PrintToString(console.Lines());
    EXPECT_FALSE(authentication->IsActive());
    EXPECT_EQ(Scene().Dashboard->LoggedUser().Email, "ana@tallorin.example");
    EXPECT_EQ(Scene().Coordinator->Wiring().UserWirings(), 1);

    // The same device's stores, a new run.
    coordinator.reset();
    // TearDown has not run, so the credentials of the new account are still stored and this start
    // can sign in with them.
    Boot();
    authentication = &Scene().Coordinator->AuthenticationContext->AuthenticationPresenter();
    bool welcomed = false;
    ASSERT_TRUE(RunUntil([&] {
        // Remembers any sighting during the wait. A check at the end would miss a welcome screen
        // that opened briefly and closed before home appeared.
        welcomed = welcomed || authentication->IsActive();
        return home();
    }));
    EXPECT_FALSE(welcomed);
    EXPECT_TRUE(RunUntil([this] { return !Scene().Loader->WelcomeSplash->ActiveSelf(); })) << "the splash fades";
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Composition
