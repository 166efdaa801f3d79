/*
 * Builds a whole dashboard inside a caller's engine host and keeps its parts alive for one test or
 * benchmark run. The constructor goes from translator to registry, canvas, shop, audio and scene,
 * and then initialises the context over them. Store set-up is static and comes earlier, since it
 * serves the registries of the whole process. After construction a caller signs a player in
 * through the harness and drives the dashboard by running frames on its own host. The translator
 * is process-wide too, so the destructor clears it.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Dashboard/Context/Context.h"
#include "Dashboard/Context/DashboardScene.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Platform/Audio/AudioMixer.h"
#include "Platform/Engine/Host.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Ui/Canvas.h"
#include "Shell/Composition/EngineInfrastructure.h"
#include "Shell/Coordination/ServiceEndpoints.h"
#include "Shell/Delivery/Engine/ShellScene.h"
#include "Support/InMemorySecureStorage.h"
#include "backend/World/Accounts.h"
#include "backend/World/World.h"

// The dashboard as the program composes it: the real registry over a local backend, the dashboard's scene with
// the shipped settings, the shell's sounds and a shop tab, and the context initialised over
// them. The dashboard's tests and its benchmark share it.
namespace Korvane::Tallorin::Dashboard::Testing {

using Services::Dtos::User;

// The host is the caller's and is taken by reference. Declare it before the harness, so that it is
// destroyed after the registry and the scene objects made from it.
class DashboardHarness {
public:
    // The class-wide services stand on stores in memory; once per process, before the first registry.
    static void UseStoresInMemory() {
        Shell::Composition::EngineInfrastructure::UseDeviceStores(
            {std::make_shared<Storage::InMemoryPreferences>(), std::make_shared<Korvane::Testing::InMemorySecureStorage>()});
        Shell::Composition::EngineInfrastructure::MetricsService();
    }

    DashboardHarness(Engine::Host& host, const std::string& backendUrl) {
        // Set before the registry and the scene are built, so anything they translate while being
        // built finds the English translator.
        EngineTranslationClient::TranslatorProvider::InitTranslator("en");
        registry = std::make_unique<Shell::Composition::EngineInfrastructure>(
            Shell::Coordination::ServiceEndpoints::ForLocalBackend(backendUrl), host);
        canvas = host.CreateObject("GeneralCanvas");
        canvas->Transform().Stretch();
        canvas->AddComponent<Ui::Canvas>();
        // The shop tab is the economy's; the dashboard only shows and hides it.
        shop = host.CreateObject("Shop")->AddComponent<Metagame::Delivery::Engine::ShopView>();
        shop->Hide();
        audio = Shell::Delivery::Engine::BuildAudio(*canvas, Shell::Delivery::Engine::AudioSettings::Load(shipped));
        const auto accounts = Authentication::Delivery::Engine::AuthenticationSettings::Load(shipped);
        // The busy screen's layout comes from the authentication settings, so the dashboard shows
        // the same busy look as the log-in screens.
        scene = BuildDashboardScene(*canvas, shipped,
                                    {.SoundEffects = audio.SoundEffects,
                                     .BgmManager = audio.Music,
                                     .ShopView = shop,
                                     .Preferences = preferences,
                                     .BusyScreenLayout = accounts.BusyScreenLayout,
                                     .Profile = Match::Delivery::Engine::ProfileSettings::Load(shipped)});
        context = std::make_unique<Context>();
        // Initialize takes no scene argument, so the scene has to be in place before the call.
        context->Scene = scene;
        context->Initialize(userLoggedOut.AsObservable(), userCouldNotLogOut.AsObservable(), *registry, mixer);
        // One frame of zero length ends the set-up, so a test begins after a first frame without
        // any time added by it.
        host.RunFrame(0.0f);
    }
    ~DashboardHarness() {
        // The context goes first, while the translator, the registry and the scene it was
        // initialised with still exist. Left to member destruction, it would outlive the
        // translator.
        context.reset();
        EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr);
    }
    // A copy could not share the uniquely owned registry and context, and a second destructor
    // would clear the translator under the first harness.
    DashboardHarness(const DashboardHarness&) = delete;
    DashboardHarness& operator=(const DashboardHarness&) = delete;

    // A player of the world, signed in and stored as a log-in stores it.
    User SignIn(Backend::World& world, const std::string& email, const std::string& username = "ana") {
        // The sign-in below goes by the id this returns, so no password takes part in it.
        const auto id = world.Accounts().AddUser({.Email = email, .Password = {}, .Username = username});
        const auto issued = world.Accounts().SignIn(id);
        User user{.Id = id,
                  .Username = username,
                  .Email = email,
                  .Session = issued.Session,
                  .jwt_token = issued.AccessToken,
                  .refresh_token = issued.RefreshToken,
                  .ExpirationTime = LocalClock::Now() + std::chrono::hours(24)};
        // Saved in the registry's own credentials service, where the dashboard's services can find
        // the session; the caller gets the same user back.
        registry->CredentialsService()->Save(user);
        return user;
    }

    Storage::FileResources shipped{Storage::FileResources::DefaultRoot()};
    std::shared_ptr<Storage::Preferences> preferences = std::make_shared<Storage::InMemoryPreferences>();
    // A test plays the log-out's outcome by emitting on these; the context receives only their
    // observable side.
    Rx::Subject<Rx::Unit> userLoggedOut, userCouldNotLogOut;
    std::shared_ptr<Audio::AudioMixer> audioMixer = std::make_shared<Audio::AudioMixer>(
        std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}});
    // Built from the two members above, so it must stay declared after them. The two names must
    // match the parameters given to the audio mixer.
    std::shared_ptr<Generic::AudioMixerController> mixer =
        std::make_shared<Generic::AudioMixerController>(audioMixer, "SfxVolume", "MusicVolume", preferences);
    std::unique_ptr<Shell::Composition::EngineInfrastructure> registry;
    std::shared_ptr<Engine::GameObject> canvas;
    Shell::Delivery::Engine::ShellAudio audio;
    std::shared_ptr<Metagame::Delivery::Engine::ShopView> shop;
    DashboardScene scene;
    std::unique_ptr<Context> context;
};

}  // namespace Korvane::Tallorin::Dashboard::Testing
