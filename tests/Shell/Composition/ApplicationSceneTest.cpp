#include "Shell/Composition/ApplicationScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Shell/Coordination/ConfigurationLoader.h"
#include "Shell/Coordination/StartupSettings.h"
#include "Support/ConsoleCapture.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

// The whole application as the program starts it, headless, against the local backend over loopback.
class ApplicationSceneTest : public Korvane::Testing::LocalBackendFixture {
protected:
    static void SetUpTestSuite() {
        EngineInfrastructure::UseDeviceStores({std::make_shared<Storage::InMemoryPreferences>(),
                                               std::make_shared<Korvane::Testing::InMemorySecureStorage>()});
    }
    void TearDown() override {
        host.reset();
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
        LocalBackendFixture::TearDown();
    }

    void Boot() {
        auto settings = Coordination::StartupSettings::Load(*resources, backend.BaseUrl());
        coordinator = std::make_shared<SceneCoordinator>(*host, resources, "local");
        host->CreateObject("ConfigurationLoader")
            ->AddComponent<Coordination::ConfigurationLoader>(std::move(settings), coordinator,
                                                              EngineInfrastructure::Preferences(), resources);
    }
    // Frames of 1/60 s, the transfers pumped between them, until the condition holds (at most 20 s of frames).
    bool RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1200; ++frame) {
            if (done()) return true;
            host->RunFrame(1.0f / 60.0f);
            facility.WaitForActivity(std::chrono::milliseconds(1));
        }
        return done();
    }
    const ApplicationScene& Scene() const { return coordinator->Scene(); }

    Korvane::Testing::ConsoleCapture console;
    std::unique_ptr<Engine::Host> host = std::make_unique<Engine::Host>();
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
    ASSERT_TRUE(RunUntil([&] { return authentication.IsActive() && !Scene().Loader->WelcomeSplash->ActiveSelf(); }));
    EXPECT_EQ(authentication.Screen(), Authentication::Delivery::Presentation::AuthenticationScreen::Welcome);
    EXPECT_EQ(Scene().Dashboard->Subscriptions(), 0u) << "nobody signed in";
    EXPECT_TRUE(RunUntil([&] { return Scene().Audio.Music->Home->IsPlaying(); })) << "once the intro is over";
    EXPECT_EQ(Scene().Audio.Music->Home->Starts("bgm_home"), 1);
    EXPECT_EQ(Scene().Coordinator->Wiring().UserWirings(), 0);
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Composition
