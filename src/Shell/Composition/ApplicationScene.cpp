#include "Shell/Composition/ApplicationScene.h"

#include <string>
#include <utility>

#include "Authentication/Delivery/Engine/AuthenticationScene.h"
#include "Dashboard/Context/Overlays.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Match/Delivery/Engine/MatchScreens.h"
#include "Metagame/Delivery/Engine/EconomySettings.h"
#include "Metagame/Delivery/Engine/ShopScene.h"
#include "Platform/Ui/Assembly.h"
#include "Platform/Ui/Canvas.h"
#include "Shell/Navigation/SplashTrigger.h"
#include "SinglePlayerGame/Delivery/Engine/SinglePlayerScreen.h"
#include "Stories/Delivery/StoriesScene.h"
#include "Stories/Delivery/StorySelectorEffects.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

using Korvane::Engine::GameObject;
using ObjectPtr = std::shared_ptr<GameObject>;

ObjectPtr Canvas(GameObject& root, std::string name) {
    auto canvas = Ui::Assembly::Stretched(root, std::move(name));
    canvas->AddComponent<Ui::Canvas>();
    return canvas;
}

// The economy's views on the dashboard: the shop tab, with the daily reward in it.
void AddEconomyViews(GameObject& canvas, Metagame::Context& economy, const Storage::Resources& resources,
                     std::shared_ptr<Dashboard::BusyScreenOverlay> busy,
                     std::shared_ptr<Audio::SFXManager> sounds) {
    namespace Engine = Metagame::Delivery::Engine;
    const auto shop = Engine::BuildShopScreen(canvas, Engine::ShopSettings::Load(resources),
                                              Engine::DailyRewardSettings::Load(resources));
    economy.ShopView = shop.Shop;
    economy.NavigateShopView = shop.Pager;
    economy.ShopResourcesView = shop.Resources;
    economy.rewardSelectorView = shop.RewardSelector;
    economy.BusyScreen = std::move(busy);
    economy.SoundEffects = std::move(sounds);
}

// What the economy takes of the dashboard's views: the reward's claim mark on the navigation bar, and the one
// leave-the-app popup, which the shop's back key opens through the set-up's popup service (the dashboard's
// presenter answers its buttons).
void AddDashboardViews(Metagame::Context& economy, const Dashboard::DashboardScene& dashboard,
                       const Storage::Resources& resources) {
    economy.NavigationBarView = dashboard.NavigationBarView;
    economy.ExitPopup = [view = dashboard.ExitPopupView](const Metagame::EconomyServices& services) {
        return Rx::Observer<Rx::Unit>::Create(
            [view, popups = services.PopupPresenterService](Rx::Unit) { popups->PresentPopup(view); });
    };
    dashboard.OfferBundlePopupView->ExitTime =
        Metagame::Delivery::Engine::OfferPopupsSettings::Load(resources).OfferBundleExitTime;
}

}  // namespace

ApplicationScene BuildApplicationScene(Korvane::Engine::Host& host, const Storage::Resources& resources) {
    ApplicationScene scene;
    scene.Root = host.CreateObject("Scene");
    // The root fills the screen, so that every view stretched down from it does too.
    scene.Root->Transform().Stretch();
    auto& root = *scene.Root;
    scene.GeneralCanvas = Canvas(root, "GeneralCanvas");
    scene.SingleplayerCanvas = Canvas(root, "SingleplayerCanvas");
    scene.MultiplayerCanvas = Canvas(root, "MultiplayerCanvas");
    // Only the general canvas is on at the start: the routes switch the game canvases on, and a game screen left
    // on would lie over the welcome screen and take its touches.
    scene.SingleplayerCanvas->SetActive(false);
    scene.MultiplayerCanvas->SetActive(false);
    scene.Overlay = Canvas(root, "Overlay");

    const auto audioSettings = Delivery::Engine::AudioSettings::Load(resources);
    scene.Audio = Delivery::Engine::BuildAudio(root, audioSettings);
    const auto sounds = scene.Audio.SoundEffects;
    scene.Loader = Delivery::Engine::BuildLoadingPanel(*scene.Overlay, Delivery::Engine::LoadingPanelSettings::Load(resources));
    // The busy overlay takes the touches under it, so the error popup lies over it: an error that ends the work
    // it covers is accepted while it is still up.
    const auto authSettings = Authentication::Delivery::Engine::AuthenticationSettings::Load(resources);
    auto busyScreen = Authentication::Delivery::Engine::BuildBusyScreen(*scene.Overlay, authSettings);
    scene.Error = Delivery::Engine::BuildErrorPopup(*scene.Overlay, Delivery::Engine::ErrorPopupSettings::Load(resources));

    // Accounts.
    auto authScreens = Authentication::Delivery::Engine::BuildAuthenticationScreens(*scene.GeneralCanvas, authSettings);
    auto authentication = authScreens.Root->AddComponent<Authentication::Context>();
    authentication->WelcomeView = authScreens.Welcome;
    authentication->EnterEmailView = authScreens.EnterEmail;
    authentication->EnterPasswordView = authScreens.EnterPassword;
    authentication->ErrorView = authScreens.Errors;
    authentication->passwordPopup = authScreens.Password;
    authentication->BusyScreenView = std::move(busyScreen);
    authentication->SoundEffects = sounds;
    authentication->TermsAndAgreementUrl = authSettings.TermsAndAgreementUrl;
    // The busy overlay of the story and shop screens: the one the authentication screens show.
    const auto busy = std::make_shared<Dashboard::BusyScreenOverlay>(authentication->BusyScreenView);

    // The economy's views on the dashboard, and the dashboard over them.
    auto economy = std::make_shared<Metagame::Context>();
    AddEconomyViews(*scene.GeneralCanvas, *economy, resources, busy, sounds);
    const auto profileSettings = Match::Delivery::Engine::ProfileSettings::Load(resources);
    scene.Dashboard = std::make_shared<Dashboard::Context>();
    scene.Dashboard->Scene = Dashboard::BuildDashboardScene(*scene.GeneralCanvas, resources,
                                                            {.SoundEffects = sounds,
                                                             .BgmManager = scene.Audio.Music,
                                                             .ShopView = economy->ShopView,
                                                             .Preferences = EngineInfrastructure::Preferences(),
                                                             .BusyScreenLayout = authSettings.BusyScreenLayout,
                                                             .Profile = profileSettings});
    AddDashboardViews(*economy, scene.Dashboard->Scene, resources);

    // The match screens and the match game.
    const auto matchScreens = Match::Delivery::Engine::BuildMatchScreens(
        host, scene.GeneralCanvas.get(), Match::Delivery::Engine::MatchSummarySettings::Load(resources),
        profileSettings, *sounds);
    auto match = matchScreens.Root->AddComponent<Match::Context>();
    match->SetScene(matchScreens, sounds);
    const auto gameScreenSettings = Game::Delivery::Engine::GameScreenSettings::Load(resources);
    const auto gameScreen =
        Game::Delivery::Engine::BuildGameScreen(host, scene.MultiplayerCanvas.get(), gameScreenSettings);
    // The round tutorials go on the overlay, beneath the loading panel and the error popup: the rewards tutorial
    // opens once the round is over and the game's canvas is off, over the general canvas's match summary.
    gameScreen.TutorialView->Object().SetParent(scene.Overlay.get());
    gameScreen.TutorialView->Object().SetSiblingIndex(0);
    auto game = gameScreen.Root->AddComponent<Game::Context>();
    game->TakeViews(gameScreen);
    economy->PowerUpsView = gameScreen.PowerUpsView;

    // The quest game.
    const auto singlePlayerSettings =
        SinglePlayerGame::Delivery::Engine::SinglePlayerSettings::Load(resources, gameScreenSettings);
    const auto singlePlayerScreen = SinglePlayerGame::Delivery::Engine::BuildSinglePlayerScreen(
        host, scene.SingleplayerCanvas.get(), singlePlayerSettings);

    // The story mode. The quest's end screen opens over the quest game, on the canvas the quest's routes keep on
    // from the start of the quest until its back buttons lead out; built after the game screen, it lies over it.
    auto stories = Ui::Assembly::Stretched(*scene.GeneralCanvas, "Stories");
    auto storyScreens =
        Stories::Delivery::BuildStoriesScene(*stories, Stories::Delivery::StoriesSettings::Load(resources),
                                             EngineInfrastructure::Preferences(), scene.SingleplayerCanvas.get());
    storyScreens.Stories->Hide();  // until the stories presenter shows it; it would lie over the welcome screen
    storyScreens.BusyScreen = busy;

    auto singlePlayer = singlePlayerScreen.Game.Root->AddComponent<SinglePlayerGame::SinglePlayerContext>();
    singlePlayer->TakeViews(singlePlayerScreen);
    singlePlayer->TakeSettings(singlePlayerSettings);
    singlePlayer->QuestEndView = storyScreens.QuestEnd;
    singlePlayer->SFXManager = sounds;
    singlePlayer->BgmManager = scene.Audio.Music;
    economy->SinglePlayerPowerUpsView = singlePlayerScreen.Game.PowerUpsView;

    // Records the splash's visit when the engine starts the scene.
    root.CreateChild("SplashTrigger")->AddComponent<Navigation::SplashTrigger>()->MetricsService =
        EngineInfrastructure::MetricsService();

    auto navigation = root.CreateChild("Navigation");
    scene.Navigation = navigation->AddComponent<RouteTable>();
    scene.Navigation->Loader = scene.Loader;
    scene.Navigation->Error = scene.Error;
    scene.Navigation->GeneralCanvas = scene.GeneralCanvas;
    scene.Navigation->SingleplayerCanvas = scene.SingleplayerCanvas;
    scene.Navigation->MultiplayerCanvas = scene.MultiplayerCanvas;
    scene.Navigation->SoundEffects = sounds;

    auto coordinator = root.CreateChild("Coordinator");
    scene.Coordinator = coordinator->AddComponent<EngineCoordinator>();
    auto& c = *scene.Coordinator;
    c.AuthenticationContext = authentication;
    c.DashboardContext = scene.Dashboard;
    c.MetagameContext = economy;
    c.MatchContext = match;
    c.GameContext = game;
    c.SinglePlayerContext = singlePlayer;
    c.StoriesScreens = storyScreens;
    // The story selector's particles are the dashboard particle set's group of that name.
    c.StorySelector = std::make_shared<Stories::Delivery::StorySelectorParticles>(
        scene.Dashboard->Scene.UIParticleSystem->StorySelector);
    c.Navigation = scene.Navigation;
    c.IntroSound = Delivery::Engine::BuildIntroSound(*coordinator, Delivery::Engine::CoordinatorSettings::Load(resources),
                                                     audioSettings);
    c.bgmManager = scene.Audio.Music;
    c.SoundEffects = sounds;
    return scene;
}

SceneCoordinator::SceneCoordinator(Korvane::Engine::Host& host, std::shared_ptr<const Storage::Resources> resources,
                                   std::string environmentName)
    : host_(host), resources_(std::move(resources)), environmentName_(std::move(environmentName)) {}

void SceneCoordinator::Initialize(Coordination::ServiceEndpoints endpoints) {
    scene_ = BuildApplicationScene(host_, *resources_);
    scene_.Coordinator->EnvironmentName = environmentName_;
    scene_.Coordinator->Initialize(std::move(endpoints));
}

}  // namespace Korvane::Tallorin::Shell::Composition
