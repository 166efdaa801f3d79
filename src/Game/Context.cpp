#include "Game/Context.h"

#include <functional>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Game/Delivery/Presentation/PlayBackKey.h"
#include "Game/Delivery/Presentation/RoundWiring.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GameMode.h"
#include "Game/Domain/Move.h"
#include "Game/Infrastructure/EnginePicker.h"
#include "Platform/Engine/GameObject.h"
#include "Shell/Registry/ApplicationFocus.h"

namespace Korvane::Tallorin::Game {
namespace {

using namespace Delivery::Presentation;
using Domain::GuessSummary;
using Domain::Dtos::Tile;
using Guesses = std::vector<GuessSummary>;
using Shell::Navigation::NavigationMetrics;

constexpr const char* InterstitialSpace = "interstitial_classic";

// Passes values on and nothing else: a source that ends never ends the input it feeds.
template <class T>
auto Into(Rx::Observer<T> input) {
    return [input = std::move(input)](const T& value) { input.OnNext(value); };
}

void LogPowerUpError(const std::string& line) {
    Generic::Logger::Console::LogError(line);
    Generic::Logger::LogTool::AddLine(line);
}

}  // namespace

struct Context::Services {
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices;
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics;
    std::shared_ptr<NavigationMetrics> navigationMetrics;
    std::shared_ptr<Shell::Registry::TimeService> timeService;
    std::shared_ptr<Stories::Services::MissionService> missionService;
    std::shared_ptr<Dashboard::Missions::MissionsTimeService> missionsTimeService;
    Rx::Subject<std::exception_ptr> errorBus;
    std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> localNotificationService;
    std::shared_ptr<Shell::Registry::LocalizationService> localizationService;
    std::shared_ptr<Dashboard::Missions::MissionMetrics> missionMetrics;
    std::shared_ptr<Domain::Services::AdsDisabler> gameAdsDisabler;
    std::shared_ptr<Domain::Services::FreeContinueService> gameFreeContinueService;
};

// Where the current round stands, for the steps that must happen once or only at the right time.
struct Context::RoundState {
    enum class End { None, TimeUp, Quit };

    // The countdown is over and the board in play: from now on the back key and a regained focus may pause.
    bool countdownOver = false;
    // A continue popup is open, or a free continue is being spent: no pause may release game time.
    bool offerOpen = false;
    // How the round ends; set by the first end, which every later one finds taken.
    End end = End::None;
    bool quitFinished = false;

    bool MayPause() const { return countdownOver && !offerOpen; }
};

Context::Context() : round_(std::make_shared<RoundState>()) {}

Context::~Context() {
    ResetSubscriptions();
}

void Context::OnDestroy() {
    ResetSubscriptions();
}

void Context::TakeViews(const Delivery::Engine::GameScreen& screen) {
    BoardView = screen.BoardView;
    tileConnectors = screen.TileConnectors;
    markedTileConnectors = screen.MarkedTileConnectors;
    Timer = screen.Timer;
    ScoreView = screen.ScoreView;
    ScoreBarView = screen.ScoreBarView;
    HeaderView = screen.HeaderView;
    ScoreHeaderView = screen.ScoreHeaderView;
    WordView = screen.WordView;
    PauseView = screen.PauseView;
    FeedbackScoreView = screen.FeedbackScoreView;
    EndRoundView = screen.EndRoundView;
    SoundEffects = screen.SoundEffects;
    PowerUpsView = screen.PowerUpsView;
    PowerUpsTutorial = screen.PowerUpsTutorial;
    videoContinueView = screen.VideoContinueView;
    freeContinueView = screen.FreeContinueView;
    tutorialView = screen.TutorialView;
    PreGameView = screen.PreGameView;
}

void Context::Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    ResetSubscriptions();
    services_ = std::make_shared<Services>(Services{
        servicesProvider.AdsServices(), servicesProvider.AdsMetrics(), servicesProvider.NavigationMetrics(),
        servicesProvider.TimeService(), servicesProvider.MissionService(), servicesProvider.MissionsTimeService(),
        servicesProvider.ErrorBus(), servicesProvider.LocalNotificationService(),
        servicesProvider.LocalizationService(), servicesProvider.MissionMetrics(), servicesProvider.GameAdsDisabler(),
        servicesProvider.GameFreeContinueService()});
    const auto& ads = services_->adsServices;
    const auto backKey = std::make_shared<PlayBackKey>(*servicesProvider.DeviceBackService(),
                                                       [round = round_] { return round->MayPause(); });

    gamePresenter_ = std::make_shared<Delivery::Presentation::GamePresenter>(ObjectPtr(), EndRoundView, BoardView,
                                                                             SoundEffects, ads);
    pausePresenter_ = std::make_shared<Delivery::Presentation::PausePresenter>(
        PauseView, BoardView, std::move(audioMixerController), SoundEffects, ads, backKey);
    gameScorePresenter_ = std::make_shared<GameScorePresenter>(ScoreView, ScoreBarView, HeaderView, ScoreHeaderView,
                                                               services_->timeService);
    suggestWordsPresenter_ = std::make_shared<SuggestWordsPresenter>(WordView, PowerUpsView, SoundEffects,
                                                                     static_cast<float>(SuggestWordTimeLimit));
    timeFreezePresenter_ = std::make_shared<TimeFreezePresenter>(PowerUpsView, Timer, SoundEffects, FreezeTimeLimit);
    doubleScorePresenter_ =
        std::make_shared<DoubleScorePresenter>(PowerUpsView, WordView, SoundEffects, DoubleScoreTimeLimit);
    markWordsPresenter_ = std::make_shared<MarkWordsPresenter>(BoardView, PowerUpsView, SoundEffects);
    classicVideoContinuePresenter_ =
        std::make_shared<ClassicVideoContinuePresenter>(videoContinueView, SoundEffects, ads, services_->adsMetrics);
    freeContinuePresenter_ = std::make_shared<FreeContinuePresenter>(
        freeContinueView, SoundEffects, services_->gameFreeContinueService, services_->errorBus.AsObserver());
    tutorialPresenter_ = std::make_shared<Dashboard::Delivery::Presentation::TutorialPresenter>(
        tutorialView, servicesProvider.PopupPresenterService(), servicesProvider.TutorialService(),
        services_->navigationMetrics, SoundEffects);
    powerUpsTutorialPresenter_ = std::make_shared<PowerUpsTutorialPresenter>(
        PowerUpsTutorial, HeaderView, PowerUpsView, SoundEffects, servicesProvider.AccountService());
    wordPresenter_ = std::make_shared<WordPresenter>(WordView, SoundEffects);
}

void Context::StartRound(const Domain::Dtos::Board& board, int currentRound) {
    tutorialPresenter_->Round().OnNext(currentRound);
    powerUpsTutorialPresenter_->FetchPowerupsTutorial().OnNext(Rx::unit);
    auto timePresenter = std::make_shared<TimePresenter>(Timer, TimeLimit);
    PauseView->Hide();
    wordPresenter_->Reset();
    ScoreView->Reset();
    PowerUpsView->Initialize();
    ResetSubscriptions();
    *round_ = RoundState{};
    PreGameView->UpdateRound(currentRound);

    const auto& timeline = services_->timeService->Timeline();
    auto picker = std::make_shared<Infrastructure::EnginePicker>();
    const Domain::GameConfiguration configuration(
        0, Domain::GameMode::Time, TimeLimit, DoubleScoreTimeLimit, SuggestWordMinimumLength, SuggestWordMaximumLength,
        static_cast<float>(SuggestWordTimeLimit), FreezeTimeLimit, GrantWordMinimumLength, GrantWordMaximumLength,
        GrantedWordTimeLimit, VideoRewardTime);
    gameScorePresenter_->LoadGameConfiguration(configuration);

    // The previous round's objects go only now that nothing of theirs is wired any more.
    timePresenter_ = std::move(timePresenter);
    timer_ = std::make_shared<Domain::Actions::Timer>(timeline, configuration.TimeLimit());
    core_ = std::make_shared<Domain::Core>(board, std::vector<Tile>{}, Guesses{}, std::move(picker),
                                           services_->gameAdsDisabler, services_->gameFreeContinueService, timer_,
                                           configuration);
    multiplayerCore_ = std::make_shared<Domain::MultiplayerCore>();
    coreMission_ = std::make_shared<Dashboard::Missions::CoreMission>(
        services_->errorBus.AsObserver(), services_->missionService, services_->missionsTimeService,
        services_->missionMetrics, services_->localNotificationService, services_->localizationService);
    missionUpdater_ = std::make_shared<Dashboard::MissionUpdater>(coreMission_);
    preGamePresenter_ = std::make_shared<PreGamePresenter>(timeline, PreGameView, SoundEffects);
    boardPresenter_.reset();
    boardPresenter_ = std::make_shared<Delivery::Presentation::Board>(BoardView, tileConnectors, markedTileConnectors,
                                                                      board.BoardLetters(), SoundEffects);
    feedbackScore_ = std::make_shared<FeedbackScore>(FeedbackScoreView, SoundEffects);
    grantedWordsPresenter_ =
        std::make_shared<GrantedWordsPresenter>(BoardView, WordView, PowerUpsView, SoundEffects, GrantedWordTimeLimit);

    WireRound(configuration);
    const auto keep = [this](std::vector<Rx::Disposable> presenterSubscriptions) {
        for (auto& subscription : presenterSubscriptions) Subscribe(std::move(subscription));
    };
    keep(markWordsPresenter_->DoSubscriptions(*core_));
    keep(doubleScorePresenter_->DoSubscriptions(*core_));
    keep(suggestWordsPresenter_->DoSubscriptions(*core_));
    keep(timeFreezePresenter_->DoSubscriptions(*core_));
    keep(grantedWordsPresenter_->DoSubscriptions(*core_));

    // Held before the ready goes out, not on it: the round tutorial that the ready opens may close at once (seen
    // before) inside the same delivery, and its release must come after the hold.
    core_->Pauses().OnNext(true);
    gamePresenter_->Ready();
    classicVideoContinuePresenter_->RequestVideoReward().OnNext(Rx::unit);
}

void Context::WireRound(const Domain::GameConfiguration& configuration) {
    const auto& core = *core_;
    const auto round = round_;
    const auto pauses = core.Pauses();
    const auto hold = [pauses] { pauses.OnNext(true); };
    const auto release = [pauses] { pauses.OnNext(false); };
    const auto game = gamePresenter_;
    const auto pause = pausePresenter_;
    const auto board = boardPresenter_;
    const auto word = wordPresenter_;
    const auto time = timePresenter_;
    const auto collector = multiplayerCore_;
    const auto sounds = SoundEffects;
    const auto powerUps = PowerUpsView;
    const auto navigation = services_->navigationMetrics;
    const auto freeze = timeFreezePresenter_;
    const auto missions = missionUpdater_;
    const auto freeContinue = freeContinuePresenter_;
    const auto videoContinue = classicVideoContinuePresenter_;
    const auto quit = core.Quit();
    const auto showInterstitial = [this] { ShowInterstitial(); };

    // How the round may end. The first end takes the round; a later one (a second quit, a video canceled after
    // the round was quit, a finish-turn during the end animation) finds it taken and does nothing.
    const auto timeIsUpOrDeclined = core.OnTimeIsUp()
                                        .Merge(videoContinue->OnCancel(), freeContinue->OnCancel())
                                        .Where([round](Rx::Unit) { return round->end == RoundState::End::None; })
                                        .Do([round](Rx::Unit) {
                                            round->end = RoundState::End::TimeUp;
                                            round->offerOpen = false;
                                        })
                                        .Share();
    const auto quitting = pause->OnGameQuitting()
                              .Where([round](Rx::Unit) { return round->end == RoundState::End::None; })
                              .Do([round](Rx::Unit) { round->end = RoundState::End::Quit; })
                              .Share();
    const auto quitFinished =
        pause->OnGameQuitFinished()
            .Where([round](Rx::Unit) { return round->end == RoundState::End::Quit && !round->quitFinished; })
            .Do([round](Rx::Unit) { round->quitFinished = true; })
            .Share();

    // A regained focus, once the countdown is over, pauses: never on the countdown's end itself, and never
    // over a continue offer, which holds the game already.
    Subscribe(preGamePresenter_->OnCountDownFinished()
                  .Take(1)
                  .SelectMany([focused = applicationFocused_](Rx::Unit) { return focused.AsObservable(); })
                  .Where([round](Rx::Unit) { return !round->offerOpen; })
                  .Subscribe([hold, pause] {
                      hold();
                      pause->ShowPause();
                  }));
    // The launch's focus comes before the countdown and changes nothing.
    Subscribe(Shell::Registry::ApplicationFocus::OnLaunchAndEveryApplicationFocus()
                  .Where([this](bool focused) { return focused && ShowingGame(); })
                  .Subscribe([focused = applicationFocused_](bool) { focused.OnNext(Rx::unit); }));
    // Touches and submits go to the core in the screen's order, and the core's answers come back to the board.
    const RoundViews views{board, word, feedbackScore_, markWordsPresenter_->SelectedTiles()};
    for (auto& subscription : WireTouches(core, views)) Subscribe(std::move(subscription));
    Subscribe(board->OnTileUpWithoutDrag()
                  .Do([sounds](Rx::Unit) {
                      if (sounds) sounds->StopInvalidWord();
                  })
                  .Subscribe([word] { word->Reset(); }));
    // The pause menu holds and releases game time.
    Subscribe(pause->Pauses().Do([time](bool paused) { time->Pause(paused); }).Subscribe(Into(pauses)));
    // A quit from the pause menu.
    Subscribe(quitFinished
                  .Do([freeze, showInterstitial, powerUps, sounds, navigation](Rx::Unit) {
                      freeze->Reset();
                      showInterstitial();
                      powerUps->ResetButtons();
                      if (sounds) sounds->StopAll();
                      navigation->NavigateToMatchSummary(NavigationMetrics::FromLocation::gameplay);
                  })
                  .Subscribe(Into(quit)));
    // The clock stops at the press, so that nothing run during the quit animation counts.
    Subscribe(quitting
                  .Do([quit, board, word](Rx::Unit) {
                      quit.OnNext(Rx::unit);
                      board->ResetTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe([board] { board->ResetMarkedTiles(); }));
    Subscribe(core.OnScoreUpdated().Subscribe([score = gameScorePresenter_](int total) { score->UpdateScore(total); }));
    Subscribe(tutorialPresenter_->OnCloseGameplayTutorial()
                  .Do([this, release](Rx::Unit) {
                      release();
                      ShowCountDown();
                  })
                  .Subscribe(Into(preGamePresenter_->StartCountDown())));
    for (auto& subscription : WireAnswers(core, views)) Subscribe(std::move(subscription));
    Subscribe(core.OnTimeUpdated().TakeUntil(core.OnTimeIsUp()).Subscribe([time](float elapsed) {
        time->UpdateTimer(elapsed);
    }));
    // Time-up or a declined continue. The clock stops for good first, so that no later resume can run it on to
    // a second time-up.
    Subscribe(timeIsUpOrDeclined
                  .Do([quit, time, board, word](Rx::Unit) {
                      quit.OnNext(Rx::unit);
                      time->Reset();
                      board->ResetTiles();
                      board->ResetMarkedTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe(Into(game->TimeIsUp())));
    Subscribe(game->OnReadyToLoad()
                  .Do([showInterstitial, powerUps](Rx::Unit) {
                      showInterstitial();
                      powerUps->ResetButtons();
                  })
                  .Subscribe(
                      [navigation] { navigation->NavigateToMatchSummary(NavigationMetrics::FromLocation::gameplay); }));
    // The round's summary, handed on once.
    Subscribe(timeIsUpOrDeclined.Subscribe(Into(collector->Quit())));
    Subscribe(quitFinished.Subscribe(Into(collector->Quit())));
    Subscribe(core.OnScoreUpdated().Subscribe(Into(collector->UpdateScore())));
    Subscribe(core.OnGuessSummary().Subscribe(Into(collector->UpdateGuesses())));
    Subscribe(collector->OnRoundFinished().Subscribe(Into(onRoundFinished_.AsObserver())));
    Subscribe(core.OnPowerUpsError().Subscribe([this](Domain::PowerUpsError error) { HandlePowerUpsError(error); }));
    Subscribe(core.OnNoWordToMark().Subscribe([this] { markWordsPresenter_->DisableInput(); }));
    // The countdown is over: the board is in play and the clock starts.
    Subscribe(preGamePresenter_->OnCountDownFinished()
                  .Do([round, release](Rx::Unit) {
                      round->countdownOver = true;
                      release();
                  })
                  .Subscribe([game] { game->ShowBoard(); }));
    Subscribe(powerUpsTutorialPresenter_->OnShowTutorial().Subscribe(hold));
    Subscribe(powerUpsTutorialPresenter_->OnCloseTutorial().Subscribe(release));
    Subscribe(powerUpsTutorialPresenter_->OnHelp().Subscribe(hold));
    // A continue after the round's end would bring nothing back.
    Subscribe(videoContinue->OnContinue()
                  .Merge(freeContinue->OnContinue())
                  .Where([round](Rx::Unit) { return round->end == RoundState::End::None; })
                  .Do([round, release, time, pause, extra = configuration.VideoRewardExtraTime()](Rx::Unit) {
                      round->offerOpen = false;
                      release();
                      time->Reset();
                      time->SetTimeLimit(extra);
                      pause->HidePause();
                  })
                  .Subscribe(Into(core.ExtraTime())));
    Subscribe(onRoundFinished_.AsObservable()
                  .Do([missions](const Domain::RoundSummary&) { missions->RoundsPlayed().OnNext(Rx::unit); })
                  .Subscribe([missions](const Domain::RoundSummary& summary) {
                      missions->MissionScoreReached().OnNext(summary.Score);
                  }));
    Subscribe(core.OnFreeContinue()
                  .Do([round, hold](Rx::Unit) {
                      round->offerOpen = true;
                      hold();
                  })
                  .Subscribe([freeContinue] { freeContinue->Present(); }));
    Subscribe(core.OnVideoReward()
                  .Do([round, hold](Rx::Unit) {
                      round->offerOpen = true;
                      hold();
                  })
                  .Subscribe([videoContinue] { videoContinue->Present(); }));
    // The video popup closes itself on its watch button; from then on only the ad space answers, and the pause
    // menu is usable again meanwhile.
    Subscribe(videoContinueView->OnContinue().Subscribe([round] { round->offerOpen = false; }));
}

void Context::SetBoardLanguage(const std::string& language) {
    PreGameView->UpdateLanguage(language);
}

void Context::ShowInterstitial() {
    services_->adsServices->ShowInterstitial(InterstitialSpace)
        .Subscribe([](bool) {}, [](const std::exception_ptr&) {});
}

void Context::ShowCountDown() {
    Timer->Reset();
    core_->Pauses().OnNext(true);
}

bool Context::ShowingGame() const {
    return Object().ActiveSelf();
}

void Context::HandlePowerUpsError(Domain::PowerUpsError powerUpsError) {
    switch (powerUpsError) {
        case Domain::PowerUpsError::SuggestWords:
            LogPowerUpError("PowerUpError: No Words To Suggest");
            suggestWordsPresenter_->DisableInput();
            break;
        case Domain::PowerUpsError::GrantWords:
            LogPowerUpError("PowerUpError: No Words To Grant");
            grantedWordsPresenter_->DisableInput();
            break;
    }
}

void Context::ResetSubscriptions() {
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

}  // namespace Korvane::Tallorin::Game
