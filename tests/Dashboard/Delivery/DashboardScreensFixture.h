#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/MatchesScene.h"
#include "Dashboard/Delivery/Engine/NavigationBarView.h"
#include "Dashboard/EngineUIParticleSystem.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Services/Dtos/MatchFetched.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Shell/Navigation/NavigationMetrics.h"
#include "Shell/Registry/DeviceBackService.h"
#include "Shell/Registry/TimeService.h"
#include "Support/RegistryFakes.h"
#include "Support/ScopedLocalClock.h"

// The matches tab and the new-game screen as the dashboard scene holds them, with the shipped settings, the
// shell's sounds, the back key through the engine's input, and recording stand-ins for the registry's services.
namespace Korvane::Tallorin::Dashboard::Testing {

using Services::Dtos::MatchFetched;
using Services::Dtos::User;

// A frame of exactly one physics step.
inline constexpr float PhysicsStep = 0.02f;

// Keep the order of the members: host comes before touches, time and back; shipped before
// busyLooks; metrics before navigationMetrics; and time before back.
struct DashboardScreensFixture {
    DashboardScreensFixture() {
        // Texts read as their translation ids.
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
        host.Screen().SetSize(1080, 1000);  // a refresh needs the content pulled 200 units down
        root = host.CreateObject("Canvas");
        // The root is as large as the screen set above, so canvas units and screen size agree.
        root->Transform().Place({0.5f, 0.5f}, {1080, 1000});
        root->AddComponent<Ui::Canvas>();
        audio = Shell::Delivery::Engine::BuildAudio(*root, Shell::Delivery::Engine::AudioSettings::Load(shipped));
        sounds = audio.SoundEffects;
        busy = Authentication::Delivery::Engine::BuildBusyScreen(*root, busyLooks);
        navigationBar = BuildNavigationBar(*root);
        particles = host.CreateObject("UIParticles")->AddComponent<EngineUIParticleSystem>();
    }

    // Fills only the three buttons and the match badge. The animators, the shop's marks and the
    // two looks of the matches icon stay as the component creates them, so a test that needs those
    // has to add them.
    static std::shared_ptr<Delivery::Engine::NavigationBarView> BuildNavigationBar(Korvane::Engine::GameObject& parent) {
        auto object = parent.CreateChild("NavigationBar");
        auto bar = object->AddComponent<Delivery::Engine::NavigationBarView>();
        // The loop goes over pointers to the bar's fields, so the assignment fills the bar itself;
        // a list of the shared pointers would hold copies.
        for (auto* button : {&bar->MatchesButton, &bar->HomeButton, &bar->ShopButton})
            *button = object->CreateChild("Tab")->AddComponent<Ui::Button>();
        bar->MatchNotificationIdle = object->CreateChild("MatchNotificationIdle");
        bar->MatchNotificationHighlight = object->CreateChild("MatchNotificationHighlight");
        // Both badge objects start unlit, so one found lit later was lit by the code under test.
        bar->MatchNotificationIdle->SetActive(false);
        bar->MatchNotificationHighlight->SetActive(false);
        return bar;
    }

    // Frames(5) runs five frames of 0.02, which is 0.1 seconds of host time. A count of zero or
    // less runs none.
    void Frames(int count, float delta = PhysicsStep) {
        for (int i = 0; i < count; ++i) host.RunFrame(delta);
    }
    // A source that is not there counts as never played, so a test can ask before one exists.
    int Plays(const std::shared_ptr<Audio::AudioSource>& source) const { return source ? source->Starts() : 0; }

    Korvane::Engine::Host host;
    // Reads the host it is given here, so it has to be declared after it and destroyed before it.
    Ui::EventSystem touches{host};
    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    // Loaded before the constructor's body, which already needs it for the busy screen.
    Authentication::Delivery::Engine::AuthenticationSettings busyLooks =
        Authentication::Delivery::Engine::AuthenticationSettings::Load(shipped);
    std::shared_ptr<Storage::InMemoryPreferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    std::shared_ptr<Korvane::Engine::GameObject> root;
    Shell::Delivery::Engine::ShellAudio audio;
    // The same object as audio.SoundEffects, kept under a shorter name for the tests.
    std::shared_ptr<Shell::Audio::SFXManager> sounds;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> busy;
    std::shared_ptr<Delivery::Engine::NavigationBarView> navigationBar;
    std::shared_ptr<EngineUIParticleSystem> particles;
    std::shared_ptr<Tallorin::Testing::RecordingMetricsService> metrics =
        std::make_shared<Tallorin::Testing::RecordingMetricsService>();
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics =
        std::make_shared<Shell::Navigation::NavigationMetrics>(metrics);
    std::shared_ptr<Tallorin::Testing::FakeAdsServices> ads = std::make_shared<Tallorin::Testing::FakeAdsServices>();
    std::shared_ptr<Tallorin::Testing::FakePopupPresenter> popups =
        std::make_shared<Tallorin::Testing::FakePopupPresenter>();
    // Runs on the host's timeline, so this time moves with the frames a test runs and not with the
    // wall clock.
    Shell::Registry::TimeService time{host.Timeline()};
    // Takes time and the host's input, so a back key pressed in that input can reach the screens
    // under test.
    std::shared_ptr<Shell::Registry::RxDeviceBackService> back =
        std::make_shared<Shell::Registry::RxDeviceBackService>(time, host.Input());
};

// A match of the list, running on the player's turn unless the fields say otherwise; the opponent is assigned.
inline MatchFetched::Fields RunningMatch(std::int64_t id, DateTime lastPlayed, DateTime expiration) {
    // Both dates have the same type, so a caller that swaps them still compiles: last played comes
    // first, expiration second. The opponent is derived from the id, so id 7 gives opponent 107
    // named "rival7", and different ids give different rivals. The fields are returned by value,
    // for a test to change before it uses them.
    return {.Id = id,
            .GameStatus = "ACTIVE",
            .PlayersTurn = true,
            .Turn = 2,
            .Language = "es",
            .ExpirationDate = expiration,
            .LastPlayedDate = lastPlayed,
            .HasOpponentAssigned = true,
            .Opponent = User{.Id = 100 + id, .Username = "rival" + std::to_string(id), .JoinDate = {},
                             .ExpirationTime = {}}};
}

}  // namespace Korvane::Tallorin::Dashboard::Testing
