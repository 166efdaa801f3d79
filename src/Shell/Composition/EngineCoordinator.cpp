/*
 * Brings the application up and takes it down. Initialize builds the service registry from the
 * endpoints, initialises the contexts with it, passes their streams to CoordinatorWiring through
 * Ports and their screens to the route table, and then asks for the credentials check that can
 * bring the first user. Each step uses what earlier ones made, so the order is part of the
 * contract. Most contexts are set from outside beforehand, while the registry, the stories context
 * and the wiring are made here.
 */
#include "Shell/Composition/EngineCoordinator.h"

#include <utility>

#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Game/Infrastructure/HttpBoardService.h"
#include "Platform/Http/Facility.h"
#include "Shell/Composition/ContextScreens.h"
#include "Shell/Registry/ApplicationFocus.h"

namespace Korvane::Tallorin::Shell::Composition {
namespace {

namespace Toggles = Generic::FeatureToggles;

// Serves the start-up log line only; the endpoints in use come in through Initialize and do not
// depend on this name.
std::string BuildEnvironmentName() {
    return Toggles::ChooseForEnvironment(std::string("staging"), std::string("legacy"), std::string("production"));
}

}  // namespace

EngineCoordinator::EngineCoordinator() = default;

// Covers a coordinator that goes without OnDestroy having run; after OnDestroy there is nothing
// left here to end.
EngineCoordinator::~EngineCoordinator() {
    own_.Dispose();
}

// The frame step and the wait for the home theme stop first, then the wiring, whose callbacks hold
// references to the contexts. The registry and the stories context are not released here.
void EngineCoordinator::OnDestroy() {
    own_.Dispose();
    wiring_.reset();
}

// Gathers a new record at each call. The economy's Setup port calls it in every per-user wiring,
// so registry_ must exist by then and stay.
Metagame::EconomyServices EngineCoordinator::EconomyServices() const {
    const auto& r = *registry_;
    Metagame::EconomyServices services;
    // The economy receives the buses themselves, whereas the match and stories contexts receive
    // only the observer side, through AsObserver.
    services.ErrorBus = r.ErrorBus();
    services.IgnorableErrorBus = r.IgnorableErrorBus();
    services.GameplayMetrics = r.GameplayMetrics();
    services.UserMetrics = r.UserMetrics();
    services.ShopService = r.ShopService();
    services.ResourcesService = r.ResourcesService();
    services.RewardService = r.RewardService();
    services.ShopIAPService = r.ShopIAPService();
    // The power-up and coin counters are the device's.
    services.AccountService = r.InMemoryAccountService();
    services.ShopMetrics = r.ShopMetrics();
    services.RewardTimeService = r.RewardTimeService();
    services.LocalNotificationService = r.LocalNotificationService();
    services.LocalizationService = r.LocalizationService();
    services.AdsDisabler = r.AdsDisabler();
    services.MissionService = r.MissionService();
    services.MissionsTimeService = r.MissionsTimeService();
    services.MissionMetrics = r.MissionMetrics();
    services.PopupPresenterService = r.PopupPresenterService();
    services.DeviceBackService = r.DeviceBackService();
    services.Timeline = r.TimeService()->Timeline();
    // Taken from the host's application; the other entries come from the registry.
    services.ApplicationFocus = Registry::ApplicationFocus::OnLaunchAndEveryApplicationFocus(Host().Application());
    return services;
}

// Behind the StartRound port: the round is the turn number that the wiring read from the match.
void EngineCoordinator::GameLoaded(const Game::Domain::Dtos::Board& board, int round) {
    GameContext->StartRound(board, round);
}

// Needs the contexts initialised and stories_ made, since it dereferences them and reads most of
// their streams at once. The lambdas capture local references, which bind to the contexts
// themselves and so stay good after the return; the contexts have to outlive wiring_.
CoordinatorPorts EngineCoordinator::Ports() {
    auto& auth = *AuthenticationContext;
    auto& game = *GameContext;
    auto& match = *MatchContext;
    auto& economy = *MetagameContext;
    auto& stories = *stories_;
    CoordinatorPorts ports;
    ports.authentication = {.OnUserAuthenticated = auth.OnUserAuthenticated(),
                            .OnUserFacebookLink = auth.OnUserFacebookLink(),
                            .OnUserFacebookUnlink = auth.OnUserFacebookUnlink(),
                            .OnUserDidLogout = auth.OnUserDidLogout(),
                            .OnUserPasswordUpdated = auth.OnUserPasswordUpdated(),
                            .OnFacebookError = auth.OnFacebookError(),
                            .linkFacebook = auth.LinkFacebook(),
                            .logOut = auth.LogOut(),
                            .changePassword = auth.ChangePassword(),
                            .unLinkFacebook = auth.UnlinkFacebook(),
                            .updatePassword = auth.UpdatePassword()};
    // A plain pointer, so ownership stays with DashboardContext.
    ports.dashboard = DashboardContext.get();
    // StartRound goes through this object and GameLoaded, so the coordinator has to stay in place
    // while the wiring lives.
    ports.game = {.onRoundFinished = game.OnRoundFinished(),
                  .onMatchResigned = game.OnMatchResigned(),
                  .StartRound = [this](const Game::Domain::Dtos::Board& board, int round) { GameLoaded(board, round); },
                  .SetBoardLanguage = [&game](const std::string& language) { game.SetBoardLanguage(language); }};
    ports.match = {.finishTurn = match.FinishTurn(),
                   .resignMatch = match.ResignMatch(),
                   .onNewGame = match.OnNewGame(),
                   .showMatch = match.ShowMatch(),
                   .matchLanguage = match.MatchLanguage(),
                   .onNewTurn = match.OnNewTurn(),
                   .Setup = [&match](const Services::Dtos::User& user) { match.Setup(user); },
                   .OnMatchResigned = [&match] { return match.OnMatchResigned(); },
                   .OnMatchRejected = [&match] { return match.OnMatchRejected(); },
                   .OnBackWithReloading = [&match] { return match.OnBackWithReloading(); }};
    // Setup captures this as well as the economy because the services are gathered when it runs,
    // not while the ports are filled.
    ports.metagame = {.Setup = [this, &economy] { economy.Setup(EconomyServices()); },
                      .checkPowerUps = economy.CheckPowerUps(),
                      .openShop = economy.OpenShop(),
                      .finishGame = economy.FinishGame(),
                      .readyToLoad = economy.ReadyToLoad(),
                      .updateResources = economy.UpdateResources(),
                      .onBuyOfferBundleFromDashboard = economy.OnBuyOfferBundleFromDashboard(),
                      .buyInAppMessageOffer = economy.BuyInAppMessageOffer(),
                      .powerUpsConsumed = economy.PowerUpsConsumed(),
                      .onOfferBundleTransactionSuccessful = economy.OnOfferBundleTransactionSuccessful(),
                      .OnIAPProductsFetched = [&economy] { return economy.OnIAPProductsFetched(); }};
    ports.stories = {.SetUp = [&stories] { stories.SetUp(); },
                     .FetchQuests = [&stories] { stories.FetchQuests(); },
                     .questCompleted = stories.QuestCompleted(),
                     .onStartGame = stories.OnStartGame(),
                     .onLanguageSelected = stories.OnLanguageSelected(),
                     .onQuestRewardClaimed = stories.OnQuestRewardClaimed()};
    auto& singlePlayer = *SinglePlayerContext;
    // A quest without a tag still makes the SetLeague call, with an empty string in place of the
    // tag, so no quest skips that step.
    ports.singlePlayer = {
        .SetLeague = [&singlePlayer](const Maybe<std::string>& tag) { singlePlayer.SetLeague(tag.Or(std::string())); },
        .StartGame = [&singlePlayer](const Game::Domain::Dtos::Board& board,
                                     const Stories::Dtos::Quest& quest) { singlePlayer.StartGame(board, quest); },
        .SetBoardLanguage = [&singlePlayer](const std::string& language) { singlePlayer.SetBoardLanguage(language); },
        .onQuittedGame = singlePlayer.OnQuittedGame(),
        .onTimeIsUp = singlePlayer.OnTimeIsUp(),
        .onFinishByScore = singlePlayer.OnFinishByScore()};
    return ports;
}

// The contexts and Navigation must be assigned before this runs, as they are used without a test.
// AudioMixer, IntroSound, bgmManager and StorySelector may be empty.
void EngineCoordinator::Initialize(Coordination::ServiceEndpoints endpoints) {
    // A name given from outside wins over the build's: with EnvironmentName set to "local" the
    // line reads "ENVIRONMENT: local".
    Generic::Logger::Console::Log("ENVIRONMENT: " + (EnvironmentName.empty() ? BuildEnvironmentName() : EnvironmentName));
    // The HTTP transfers move on in every frame.
    own_.Add(Host().AddFrameStep([] { Http::Facility::Default().Pump(); }));
    // Made ahead of the contexts, which take their services from it. The local reference and the
    // later calls of EconomyServices use this same object.
    registry_ = std::make_unique<EngineInfrastructure>(endpoints, Host());
    const auto& registry = *registry_;

    // Without a mixer from outside, one is made with a parameter for effects and one for music,
    // each at its controller's default, so the controller below has both to work on.
    if (!AudioMixer) {
        AudioMixer = std::make_shared<Korvane::Audio::AudioMixer>(std::initializer_list<std::pair<std::string, float>>{
            {audioSfxController, Generic::AudioMixerController::defaultSfxValue},
            {audioBgmController, Generic::AudioMixerController::defaultMusicValue}});
    }
    // One controller is shared by the dashboard, the match game and the quest game, so all three
    // act on the same mixer and the same preferences.
    mixer_ = std::make_shared<Generic::AudioMixerController>(AudioMixer, audioSfxController, audioBgmController,
                                                             EngineInfrastructure::Preferences());
    // Started before the wait below is subscribed: that wait asks whether the intro is playing,
    // and a tick that found it silent would start the home theme too early.
    if (IntroSound) IntroSound->Play();
    // The home theme waits for the intro and for any story track.
    own_.Add(CoordinatorWiring::StartHomeTheme(
        registry.TimeService()->Timeline(),
        [intro = IntroSound, music = bgmManager] {
            return (intro && intro->IsPlaying()) || (music && music->IsEventMusicPlaying());
        },
        [music = bgmManager] {
            if (music) music->PlayHome();
        }));
    registry.NavigationMetrics()->LandingScreenVisited();

    // Authentication comes first because the dashboard's Initialize takes its log-out streams as
    // arguments.
    AuthenticationContext->Initialize(registry);
    DashboardContext->Initialize(AuthenticationContext->OnUserDidLogout(), AuthenticationContext->OnUserCouldNotLogout(),
                                 registry, mixer_);
    GameContext->Initialize(registry, mixer_);
    // The match gets its services one by one and the buses as observers, so it can report errors
    // but not listen to them.
    MatchContext->Initialize(Match::MatchServices{.AdsServices = registry.AdsServices(),
                                                  .MatchMetrics = registry.MatchMetrics(),
                                                  .NavigationMetrics = registry.NavigationMetrics(),
                                                  .GameplayMetrics = registry.GameplayMetrics(),
                                                  .SocialService = registry.SocialService(),
                                                  .TurnService = registry.TurnService(),
                                                  .MatchService = registry.MatchService(),
                                                  .CredentialsService = registry.CredentialsService(),
                                                  .BadgeService = registry.BadgeService(),
                                                  .DeviceBackService = registry.DeviceBackService(),
                                                  .PopupPresenterService = registry.PopupPresenterService(),
                                                  .LocalizationService = registry.LocalizationService(),
                                                  .ErrorBus = registry.ErrorBus().AsObserver(),
                                                  .IgnorableErrorBus = registry.IgnorableErrorBus().AsObserver()});
    // The quest game has its own context and presenters, apart from the match game's, on the same
    // registry and mixer.
    SinglePlayerContext->Initialize(registry, mixer_);
    // Unlike the other contexts this one takes its services in its constructor, so it can only be
    // made once the registry exists, and it must be there before Ports dereferences it. Without a
    // StorySelector, a particle object around nullptr is passed, so the presenter's ParticleSystem
    // pointer itself is not null.
    stories_ = std::make_unique<Stories::StoriesContext>(
        StoriesScreens,
        Stories::StoriesServices{
            .ErrorBus = registry.ErrorBus().AsObserver(),
            .QuestService = registry.QuestService(),
            .QuestAvailability = registry.QuestAvailability(),
            .ResourcesService = registry.ResourcesService(),
            .BoardService = registry.BoardService(),
            .FreeContinueService = registry.DashboardFreeContinueService(),
            .Presenter = {.StoryMetrics = registry.StoryMetrics(),
                          .NavigationMetrics = registry.NavigationMetrics(),
                          .Ads = registry.AdsServices(),
                          .DeviceBack = registry.DeviceBackService(),
                          .Popups = registry.PopupPresenterService(),
                          .AdsDisabler = registry.GameAdsDisabler(),
                          .Bgm = bgmManager,
                          .SoundEffects = SoundEffects,
                          .ParticleSystem = StorySelector ? StorySelector
                                                          : std::make_shared<Stories::Delivery::StorySelectorParticles>(
                                                                nullptr)}});

    // Comes after the last context is ready, because Ports reads their streams on the spot.
    wiring_ = std::make_unique<CoordinatorWiring>(Ports());
    // The subscriptions must be in place before the credentials check below; a user it brought
    // earlier would get no dashboard set-up and no wiring.
    wiring_->WireOnce();

    auto screens = ScreensOf(*AuthenticationContext, *DashboardContext, *MatchContext, *GameContext, *stories_);
    // ScreensOf leaves these two groups to the caller. They are filled before the record is moved
    // into the route table, after which screens must not be read.
    screens.singlePlayerGame = GameScreens(*SinglePlayerContext->GamePresenter());
    screens.tutorialSinglePlayerGame = TutorialScreens(*SinglePlayerContext->TutorialPresenter());
    // The routes are connected before the credentials check, so that they hear its outcome whether
    // it comes at once or later.
    Navigation->Initialize(std::move(screens), DashboardContext->UIParticleSystem(), registry.ErrorBus(),
                           registry.UserMetrics(), registry.PopupPresenterService());

    // Sets the application going. If a user comes back during this call, the dashboard set-up and
    // the whole per-user wiring run inside it.
    AuthenticationContext->CheckCredentials().OnNext(Rx::unit);
    // Hands over the state as it is at start-up; this line does not follow later changes.
    DashboardContext->NoAdsFitter().SetAdsFree(registry.AdsDisabler()->UserHasAdsFree());
}

}  // namespace Korvane::Tallorin::Shell::Composition
