#include "Game/Context.h"

#include "Game/Delivery/Presentation/RoundWiring.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GameMode.h"

namespace Korvane::Tallorin::Game {
namespace {

using namespace Delivery::Presentation;
using Shell::Navigation::NavigationMetrics;

constexpr const char* InterstitialSpace = "interstitial_classic";

}  // namespace

struct Context::Services {
    std::shared_ptr<Stories::Services::MissionService> missionService;
    std::shared_ptr<Dashboard::Missions::MissionsTimeService> missionsTimeService;
    Rx::Subject<std::exception_ptr> errorBus;
    std::shared_ptr<Metagame::Domain::Services::LocalNotificationService> localNotificationService;
    std::shared_ptr<Shell::Registry::LocalizationService> localizationService;
    std::shared_ptr<Dashboard::Missions::MissionMetrics> missionMetrics;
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

Context::Context() : RoundContext(90.0f), round_(std::make_shared<RoundState>()) {}

void Context::TakeViews(const Delivery::Engine::GameScreen& screen) {
    TakeGameViews(screen);
    ScoreView = screen.ScoreView;
    ScoreHeaderView = screen.ScoreHeaderView;
}

void Context::Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    BuildPresenters(servicesProvider, std::move(audioMixerController), [round = round_] { return round->MayPause(); });
    services_ =
        std::make_shared<Services>(Services{servicesProvider.MissionService(), servicesProvider.MissionsTimeService(),
                                            servicesProvider.ErrorBus(), servicesProvider.LocalNotificationService(),
                                            servicesProvider.LocalizationService(), servicesProvider.MissionMetrics()});
    gameScorePresenter_ =
        std::make_shared<GameScorePresenter>(ScoreView, ScoreBarView, HeaderView, ScoreHeaderView, timeService_);
    classicVideoContinuePresenter_ =
        std::make_shared<ClassicVideoContinuePresenter>(videoContinueView, SoundEffects, adsServices_, adsMetrics_);
    freeContinuePresenter_ = std::make_shared<FreeContinuePresenter>(
        freeContinueView, SoundEffects, gameFreeContinueService_, services_->errorBus.AsObserver());
}

void Context::StartRound(const Domain::Dtos::Board& board, int currentRound) {
    tutorialPresenter_->Round().OnNext(currentRound);
    powerUpsTutorialPresenter_->FetchPowerupsTutorial().OnNext(Rx::unit);
    ClearScreen(*ScoreView);
    *round_ = RoundState{};
    PreGameView->UpdateRound(currentRound);

    const auto configuration = RoundConfiguration(0, Domain::GameMode::Time);
    gameScorePresenter_->LoadGameConfiguration(configuration);
    BuildCore(board, configuration);
    multiplayerCore_ = std::make_shared<Domain::MultiplayerCore>();
    coreMission_ = std::make_shared<Dashboard::Missions::CoreMission>(
        services_->errorBus.AsObserver(), services_->missionService, services_->missionsTimeService,
        services_->missionMetrics, services_->localNotificationService, services_->localizationService);
    missionUpdater_ = std::make_shared<Dashboard::MissionUpdater>(coreMission_);
    BuildBoard(board);

    WireRound();
    WirePowerUps();
    // Held before the ready goes out, not on it: the round tutorial that the ready opens may close at once (seen
    // before) inside the same delivery, and its release must come after the hold.
    core_->Pauses().OnNext(true);
    gamePresenter_->Ready();
    classicVideoContinuePresenter_->RequestVideoReward().OnNext(Rx::unit);
}

void Context::WireRound() {
    const auto& core = *core_;
    const auto round = round_;
    const auto hold = Hold();
    const auto release = Release();
    const auto game = gamePresenter_;
    const auto pause = pausePresenter_;
    const auto board = boardPresenter_;
    const auto word = wordPresenter_;
    const auto time = timePresenter_;
    const auto collector = multiplayerCore_;
    const auto sounds = SoundEffects;
    const auto powerUps = PowerUpsView;
    const auto navigation = navigationMetrics_;
    const auto missions = missionUpdater_;
    const auto freeContinue = freeContinuePresenter_;
    const auto videoContinue = classicVideoContinuePresenter_;
    const auto quit = core.Quit();
    const auto showInterstitial = [this] { ShowInterstitial(); };
    const auto stopClock = [quit](Rx::Unit) { quit.OnNext(Rx::unit); };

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
    Subscribe(FocusAfterCountDown().Where([round](Rx::Unit) { return !round->offerOpen; }).Subscribe([hold, pause] {
        hold();
        pause->ShowPause();
    }));
    RelayFocus();
    WireTouches();
    Subscribe(board->OnTileUpWithoutDrag()
                  .Do([sounds](Rx::Unit) {
                      if (sounds) sounds->StopInvalidWord();
                  })
                  .Subscribe([word] { word->Reset(); }));
    WirePauseMenu();
    // A quit from the pause menu.
    Subscribe(quitFinished
                  .Do([freeze = timeFreezePresenter_, showInterstitial, powerUps, sounds, navigation](Rx::Unit) {
                      freeze->Reset();
                      showInterstitial();
                      powerUps->ResetButtons();
                      if (sounds) sounds->StopAll();
                      navigation->NavigateToMatchSummary(NavigationMetrics::FromLocation::gameplay);
                  })
                  .Subscribe(Into(quit)));
    // The clock stops at the press, so that nothing run during the quit animation counts.
    WireQuitting(quitting.Do(stopClock));
    Subscribe(core.OnScoreUpdated().Subscribe([score = gameScorePresenter_](int total) { score->UpdateScore(total); }));
    Subscribe(tutorialPresenter_->OnCloseGameplayTutorial()
                  .Do([this, release](Rx::Unit) {
                      release();
                      ShowCountDown();
                  })
                  .Subscribe(Into(preGamePresenter_->StartCountDown())));
    WireAnswers();
    Subscribe(core.OnTimeUpdated().TakeUntil(core.OnTimeIsUp()).Subscribe([time](float elapsed) {
        time->UpdateTimer(elapsed);
    }));
    // Time-up or a declined continue. The clock stops for good first, so that no later resume can run it on to
    // a second time-up.
    WireTimeUp(timeIsUpOrDeclined.Do(stopClock));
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
    Subscribe(core.OnNoWordToMark().Subscribe([this] { markWordsPresenter_->DisableInput(); }));
    // The countdown is over: the board is in play and the clock starts.
    WireCountDownEnd(preGamePresenter_->OnCountDownFinished().Do([round, release](Rx::Unit) {
        round->countdownOver = true;
        release();
    }));
    // A continue after the round's end would bring nothing back.
    WireContinue(videoContinue->OnContinue()
                     .Merge(freeContinue->OnContinue())
                     .Where([round](Rx::Unit) { return round->end == RoundState::End::None; })
                     .Do([round](Rx::Unit) { round->offerOpen = false; }),
                 core.ExtraTime());
    Subscribe(onRoundFinished_.AsObservable()
                  .Do([missions](const Domain::RoundSummary&) { missions->RoundsPlayed().OnNext(Rx::unit); })
                  .Subscribe([missions](const Domain::RoundSummary& summary) {
                      missions->MissionScoreReached().OnNext(summary.Score);
                  }));
    const auto offer = [round](Rx::Unit) { round->offerOpen = true; };
    WireOffer(core.OnFreeContinue().Do(offer), [freeContinue] { freeContinue->Present(); });
    WireOffer(core.OnVideoReward().Do(offer), [videoContinue] { videoContinue->Present(); });
    // The video popup closes itself on its watch button; from then on only the ad space answers, and the pause
    // menu is usable again meanwhile.
    Subscribe(videoContinueView->OnContinue().Subscribe([round] { round->offerOpen = false; }));
}

void Context::ShowInterstitial() {
    adsServices_->ShowInterstitial(InterstitialSpace).Subscribe([](bool) {}, [](const std::exception_ptr&) {});
}

void Context::ShowCountDown() {
    Timer->Reset();
    core_->Pauses().OnNext(true);
}

}  // namespace Korvane::Tallorin::Game
