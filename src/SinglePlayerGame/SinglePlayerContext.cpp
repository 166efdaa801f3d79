#include "SinglePlayerGame/SinglePlayerContext.h"

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Game/Delivery/Presentation/PlayBackKey.h"
#include "Game/Delivery/Presentation/RoundWiring.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/Move.h"
#include "Game/Infrastructure/EnginePicker.h"
#include "Platform/Engine/GameObject.h"
#include "Shell/Registry/ApplicationFocus.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::SinglePlayerGame {
namespace {

using namespace Game::Delivery::Presentation;
using Game::Domain::GuessSummary;
using Game::Domain::Dtos::Tile;
using Guesses = std::vector<GuessSummary>;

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

struct SinglePlayerContext::Services {
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices;
    std::shared_ptr<Game::Domain::Services::AdsDisabler> gameAdsDisabler;
    std::shared_ptr<Game::Domain::Services::FreeContinueService> gameFreeContinueService;
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics;
    std::shared_ptr<Shell::Registry::TimeService> timeService;
    std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics;
};

// Where the current game stands. The clock runs once the countdown is over and the quest tutorial closed, and
// the player may pause (pause menu's back key, a regained focus) only while the game is in play.
struct SinglePlayerContext::GameState {
    bool countdownOver = false;
    bool tutorialClosed = false;
    // A continue popup is open, or its video is showing: the game waits for the offer's outcome.
    bool offerOpen = false;
    // Won, time up (from the start of its sequence) or quit.
    bool ended = false;

    bool MayRun() const { return countdownOver && tutorialClosed; }
    bool InPlay() const { return MayRun() && !offerOpen && !ended; }
};

SinglePlayerContext::SinglePlayerContext() : game_(std::make_shared<GameState>()) {}

SinglePlayerContext::~SinglePlayerContext() {
    ResetSubscriptions();
}

void SinglePlayerContext::OnDestroy() {
    ResetSubscriptions();
}

void SinglePlayerContext::TakeViews(const Delivery::Engine::SinglePlayerScreen& screen) {
    const auto& game = screen.Game;
    BoardView = game.BoardView;
    tileConnectors = game.TileConnectors;
    markedTileConnectors = game.MarkedTileConnectors;
    Timer = game.Timer;
    ScoreBarView = game.ScoreBarView;
    HeaderView = game.HeaderView;
    WordView = game.WordView;
    PauseView = game.PauseView;
    FeedbackScoreView = game.FeedbackScoreView;
    EndRoundView = game.EndRoundView;
    SoundEffects = game.SoundEffects;
    PowerUpsView = game.PowerUpsView;
    PowerUpsTutorial = game.PowerUpsTutorial;
    PreGameView = game.PreGameView;
    TutorialView = game.TutorialView;
    videoContinueView = game.VideoContinueView;
    freeContinueView = game.FreeContinueView;
    PirateSkin = screen.PirateSkin;
    KingSkin = screen.KingSkin;
    QueenSkin = screen.QueenSkin;
    NinjaSkin = screen.NinjaSkin;
    WizardSkin = screen.WizardSkin;
    ClassicSkin = screen.ClassicSkin;
}

void SinglePlayerContext::TakeSettings(const Delivery::Engine::SinglePlayerSettings& settings) {
    GameMode = settings.GameMode;
    ScoreLimit = settings.ScoreLimit;
    TimeLimit = settings.TimeLimit;
    SuggestWordMinimumLength = settings.SuggestWordMinimumLength;
    SuggestWordMaximumLength = settings.SuggestWordMaximumLength;
    SuggestWordTimeLimit = settings.SuggestWordTimeLimit;
    DoubleScoreTimeLimit = settings.DoubleScoreTimeLimit;
    FreezeTimeLimit = settings.FreezeTimeLimit;
    GrantedWordTimeLimit = settings.GrantedWordTimeLimit;
    GrantWordMinimumLength = settings.GrantWordMinimumLength;
    GrantWordMaximumLength = settings.GrantWordMaximumLength;
    VideoRewardTime = settings.VideoRewardTime;
}

void SinglePlayerContext::Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                                     std::shared_ptr<Generic::AudioMixerController> audioMixerController) {
    ResetSubscriptions();
    services_ = std::make_shared<Services>(Services{
        servicesProvider.AdsServices(), servicesProvider.GameAdsDisabler(), servicesProvider.GameFreeContinueService(),
        servicesProvider.AdsMetrics(), servicesProvider.TimeService(), servicesProvider.StoryMetrics(),
        servicesProvider.NavigationMetrics()});
    const auto& ads = services_->adsServices;
    const auto backKey =
        std::make_shared<PlayBackKey>(*servicesProvider.DeviceBackService(), [game = game_] { return game->InPlay(); });

    pausePresenter_ = std::make_shared<Game::Delivery::Presentation::PausePresenter>(
        PauseView, BoardView, std::move(audioMixerController), SoundEffects, ads, backKey);
    gamePresenter_ = std::make_shared<Game::Delivery::Presentation::GamePresenter>(ObjectPtr(), EndRoundView, BoardView,
                                                                                   SoundEffects, ads);
    scorePresenter_ = std::make_shared<SinglePlayerScorePresenter>(ScoreBarView, HeaderView, services_->timeService);
    suggestWordsPresenter_ = std::make_shared<SuggestWordsPresenter>(WordView, PowerUpsView, SoundEffects,
                                                                     static_cast<float>(SuggestWordTimeLimit));
    timeFreezePresenter_ = std::make_shared<TimeFreezePresenter>(PowerUpsView, Timer, SoundEffects, FreezeTimeLimit);
    doubleScorePresenter_ =
        std::make_shared<DoubleScorePresenter>(PowerUpsView, WordView, SoundEffects, DoubleScoreTimeLimit);
    markWordsPresenter_ = std::make_shared<MarkWordsPresenter>(BoardView, PowerUpsView, SoundEffects);
    powerUpsTutorialPresenter_ = std::make_shared<PowerUpsTutorialPresenter>(
        PowerUpsTutorial, HeaderView, PowerUpsView, SoundEffects, servicesProvider.AccountService());
    wordPresenter_ = std::make_shared<WordPresenter>(WordView, SoundEffects);
    finishPresenter_ =
        std::make_shared<Delivery::Presentation::FinishPresenter>(QuestEndView, services_->storyMetrics, SFXManager);
    videoContinuePresenter_ = std::make_shared<Delivery::Presentation::QuestVideoContinuePresenter>(
        videoContinueView, SoundEffects, ads, services_->adsMetrics);
    freeContinuePresenter_ = std::make_shared<Delivery::Presentation::QuestFreeContinuePresenter>(
        freeContinueView, SoundEffects, services_->gameFreeContinueService);
    tutorialPresenter_ = std::make_shared<Dashboard::Delivery::Presentation::TutorialPresenter>(
        TutorialView, servicesProvider.PopupPresenterService(), servicesProvider.TutorialService(),
        services_->navigationMetrics, SoundEffects);

    skinByTag_ = {{Stories::StoryTags::StoryPirate, PirateSkin},
                  {Stories::StoryTags::StoryKing, KingSkin},
                  {Stories::StoryTags::StoryQueen, QueenSkin},
                  {Stories::StoryTags::StoryNinja, NinjaSkin},
                  {Stories::StoryTags::StoryWizard, WizardSkin}};
}

void SinglePlayerContext::StartGame(const Game::Domain::Dtos::Board& board, const Stories::Dtos::Quest& quest) {
    const std::string tag = quest.Tag.Or(std::string());
    PlayStoryMusic(tag);
    auto timePresenter = std::make_shared<TimePresenter>(Timer, TimeLimit);
    PauseView->Hide();
    wordPresenter_->Reset();
    ScoreBarView->Reset();
    PowerUpsView->Initialize();
    ResetSubscriptions();
    *game_ = GameState{};
    scorePresenter_->SetQuestGoal(quest.Goal);
    scorePresenter_->Show();
    finishPresenter_->PopulateEndQuestScreen(quest.Title);
    finishPresenter_->SetQuestRewards(quest.Rewards);
    powerUpsTutorialPresenter_->FetchPowerupsTutorial().OnNext(Rx::unit);

    const auto& timeline = services_->timeService->Timeline();
    const Game::Domain::GameConfiguration configuration(
        ScoreLimit, GameMode, TimeLimit, DoubleScoreTimeLimit, SuggestWordMinimumLength, SuggestWordMaximumLength,
        static_cast<float>(SuggestWordTimeLimit), FreezeTimeLimit, GrantWordMinimumLength, GrantWordMaximumLength,
        GrantedWordTimeLimit, VideoRewardTime);
    // The previous game's objects go only now that nothing of theirs is wired any more.
    timePresenter_ = std::move(timePresenter);
    timer_ = std::make_shared<Game::Domain::Actions::Timer>(timeline, configuration.TimeLimit());
    core_ = std::make_shared<Game::Domain::Core>(
        board, std::vector<Tile>{}, Guesses{}, std::make_shared<Game::Infrastructure::EnginePicker>(),
        services_->gameAdsDisabler, services_->gameFreeContinueService, timer_, configuration);
    singlePlayerCore_ =
        std::make_shared<Domain::SinglePlayerCore>(timer_, quest.Goal, configuration.VideoRewardExtraTime());
    preGamePresenter_ = std::make_shared<PreGamePresenter>(timeline, PreGameView, SoundEffects);
    boardPresenter_.reset();
    boardPresenter_ = std::make_shared<Game::Delivery::Presentation::Board>(
        BoardView, tileConnectors, markedTileConnectors, board.BoardLetters(), SoundEffects);
    ShowSkin(tag);
    boardPresenter_->PickRotateButton(tag);
    feedbackScore_ = std::make_shared<FeedbackScore>(FeedbackScoreView, SoundEffects);
    grantedWordsPresenter_ =
        std::make_shared<GrantedWordsPresenter>(BoardView, WordView, PowerUpsView, SoundEffects, GrantedWordTimeLimit);

    WireGame(quest);
    // The power-ups' own wiring, in this order (a braced list is evaluated left to right).
    for (const auto& wiring :
         {markWordsPresenter_->DoSubscriptions(*core_), doubleScorePresenter_->DoSubscriptions(*core_),
          suggestWordsPresenter_->DoSubscriptions(*core_), timeFreezePresenter_->DoSubscriptions(*core_),
          grantedWordsPresenter_->DoSubscriptions(*core_)}) {
        for (const auto& subscription : wiring) Subscribe(subscription);
    }
    gamePresenter_->Ready();
}

void SinglePlayerContext::WireGame(const Stories::Dtos::Quest& quest) {
    const auto& core = *core_;
    const auto game = game_;
    const auto pauses = core.Pauses();
    const auto hold = [pauses] { pauses.OnNext(true); };
    const auto release = [pauses] { pauses.OnNext(false); };
    const auto pause = pausePresenter_;
    const auto board = boardPresenter_;
    const auto word = wordPresenter_;
    const auto time = timePresenter_;
    const auto powerUps = PowerUpsView;
    const auto finish = finishPresenter_;
    const auto videoContinue = videoContinuePresenter_;
    const auto freeContinue = freeContinuePresenter_;
    const auto screen = gamePresenter_;
    const auto sounds = SoundEffects;
    const auto& goal = singlePlayerCore_->OnScoreCompleted();
    // Time-up, or a declined continue: the start of the time-up sequence.
    const auto timeIsUp = core.OnTimeIsUp()
                              .Merge(videoContinue->OnCancel(), freeContinue->OnCancel())
                              .Do([game](Rx::Unit) {
                                  game->ended = true;
                                  game->offerOpen = false;
                              })
                              .Share();
    const auto quitting = pause->OnGameQuitting().Do([game](Rx::Unit) { game->ended = true; }).Share();

    // A regained focus pauses and opens the pause menu, from the end of the countdown to the end of the game, and
    // only while the game is in play.
    Subscribe(preGamePresenter_->OnCountDownFinished()
                  .Take(1)
                  .SelectMany([focused = applicationFocused_](Rx::Unit) { return focused.AsObservable(); })
                  .TakeUntil(goal.Merge(timeIsUp, quitting))
                  .Where([game](Rx::Unit) { return game->InPlay(); })
                  .Subscribe([this] { Pause(); }));
    Subscribe(Shell::Registry::ApplicationFocus::OnLaunchAndEveryApplicationFocus()
                  .Where([this](bool focused) { return focused && Object().ActiveSelf(); })
                  .Subscribe([focused = applicationFocused_](bool) { focused.OnNext(Rx::unit); }));
    // Touches and submits go to the core, and its answers come back to the board.
    const RoundViews views{board, word, feedbackScore_, markWordsPresenter_->SelectedTiles()};
    for (auto& subscription : WireTouches(core, views)) Subscribe(std::move(subscription));
    Subscribe(board->OnTileUpWithoutDrag().Subscribe([word] { word->Reset(); }));
    // The pause menu holds and releases the game.
    Subscribe(pause->Pauses().Do([time](bool paused) { time->Pause(paused); }).Subscribe(Into(pauses)));
    // A quit from the pause menu, once its leave animation is over.
    Subscribe(pause->OnGameQuitFinished()
                  .Do([freeze = timeFreezePresenter_, finish, quest, powerUps, quitted = onQuittedGame_](Rx::Unit) {
                      freeze->Reset();
                      finish->ShowLose(quest);
                      powerUps->ResetButtons();
                      quitted.OnNext(Rx::unit);
                  })
                  .Subscribe(Into(core.Quit())));
    Subscribe(quitting
                  .Do([board, word](Rx::Unit) {
                      board->ResetTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe([board] { board->ResetMarkedTiles(); }));
    Subscribe(core.OnScoreUpdated().Subscribe([score = scorePresenter_](int total) { score->UpdateScore(total); }));
    Subscribe(screen->OnReadyToLoad()
                  .Do([powerUps](Rx::Unit) { powerUps->ResetButtons(); })
                  .Subscribe([timesUp = onTimeIsUp_] { timesUp.OnNext(Rx::unit); }));
    // The screen is ready: the clock view starts afresh, the game holds, the story video loads and the countdown
    // runs.
    Subscribe(screen->OnReady()
                  .Do([timer = Timer, hold, quest, video = videoContinue->RequestVideoReward()](Rx::Unit) {
                      timer->Reset();
                      hold();
                      video.OnNext(quest);
                  })
                  .Subscribe(Into(preGamePresenter_->StartCountDown())));
    Subscribe(tutorialPresenter_->OnCloseQuestTutorial().Subscribe([game, release] {
        game->tutorialClosed = true;
        if (game->MayRun()) release();
    }));
    for (auto& subscription : WireAnswers(core, views)) Subscribe(std::move(subscription));
    Subscribe(core.OnTimeUpdated().Subscribe([time](float elapsed) { time->UpdateTimer(elapsed); }));
    Subscribe(timeIsUp
                  .Do([time, board, word](Rx::Unit) {
                      time->Reset();
                      board->ResetTiles();
                      board->ResetMarkedTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe(Into(screen->TimeIsUp())));
    Subscribe(core.OnScoreUpdated().Subscribe(Into(singlePlayerCore_->UpdateScore())));
    // The goal is reached: the clock has stopped, the screen is tidied and the win screen opens.
    Subscribe(goal.Do([game, board, sounds, word, powerUps, finish, quest](Rx::Unit) {
                      game->ended = true;
                      board->ResetMarkedTiles();
                      if (sounds) sounds->StopAll();
                      word->HidePowerUpsFeedback();
                      powerUps->ResetButtons();
                      finish->ShowWin(quest);
                  })
                  .Subscribe([won = onFinishByScore_] { won.OnNext(Rx::unit); }));
    Subscribe(screen->OnReadyToLoad().Subscribe([finish, quest] { finish->ShowLose(quest); }));
    Subscribe(
        core.OnPowerUpsError().Subscribe([this](Game::Domain::PowerUpsError error) { HandlePowerUpsError(error); }));
    Subscribe(preGamePresenter_->OnCountDownFinished()
                  .Do([game, release](Rx::Unit) {
                      game->countdownOver = true;
                      if (game->MayRun()) release();
                  })
                  .Subscribe([screen] { screen->ShowBoard(); }));
    Subscribe(powerUpsTutorialPresenter_->OnShowTutorial().Subscribe(hold));
    Subscribe(powerUpsTutorialPresenter_->OnCloseTutorial().Subscribe(release));
    Subscribe(powerUpsTutorialPresenter_->OnHelp().Subscribe(hold));
    Subscribe(videoContinue->OnContinue()
                  .Merge(freeContinue->OnContinue())
                  .Do([game, release, time, pause, extra = VideoRewardTime](Rx::Unit) {
                      game->offerOpen = false;
                      release();
                      time->Reset();
                      time->SetTimeLimit(extra);
                      pause->HidePause();
                  })
                  .Subscribe(Into(singlePlayerCore_->ExtraTime())));
    const auto offer = [game, hold](Rx::Unit) {
        game->offerOpen = true;
        hold();
    };
    Subscribe(core.OnFreeContinue().Do(offer).Subscribe([freeContinue] { freeContinue->Present(); }));
    Subscribe(core.OnVideoReward().Do(offer).Subscribe([videoContinue] { videoContinue->Present(); }));
}

void SinglePlayerContext::Pause() {
    core_->Pauses().OnNext(true);
    timePresenter_->Pause(true);
    pausePresenter_->ShowPause();
}

void SinglePlayerContext::SetLeague(const std::string& tag) {
    PreGameView->UpdateLeague(tag);
}

void SinglePlayerContext::SetBoardLanguage(const std::string& language) {
    PreGameView->UpdateLanguage(language);
}

void SinglePlayerContext::PlayStoryMusic(const std::string& tag) {
    if (!BgmManager) return;
    using Music = Shell::Audio::BgmManager;
    static const std::map<std::string, void (Music::*)()> tracks = {
        {Stories::StoryTags::StoryPirate, &Music::FadeInPirateStory},
        {Stories::StoryTags::StoryKing, &Music::FadeInKingStory},
        {Stories::StoryTags::StoryQueen, &Music::FadeInQueenStory},
        {Stories::StoryTags::StoryNinja, &Music::FadeInNinjaStory},
        {Stories::StoryTags::StoryWizard, &Music::FadeInWizardStory}};
    const auto track = tracks.find(tag);
    if (track != tracks.end()) ((*BgmManager).*(track->second))();
}

void SinglePlayerContext::ShowSkin(const std::string& tag) {
    for (const auto& skin : {PirateSkin, KingSkin, QueenSkin, NinjaSkin, WizardSkin, ClassicSkin}) {
        if (skin) skin->Hide();
    }
    const auto found = skinByTag_.find(tag);
    const auto& skin = found == skinByTag_.end() ? ClassicSkin : found->second;
    if (skin) skin->Show();
}

void SinglePlayerContext::HandlePowerUpsError(Game::Domain::PowerUpsError powerUpsError) {
    switch (powerUpsError) {
        case Game::Domain::PowerUpsError::SuggestWords:
            LogPowerUpError("PowerUpError: No Words To Suggest");
            PowerUpsView->DisableSuggestWordButton();
            break;
        case Game::Domain::PowerUpsError::GrantWords:
            LogPowerUpError("PowerUpError: No Words To Grant");
            grantedWordsPresenter_->DisableInput();
            break;
    }
}

void SinglePlayerContext::ResetSubscriptions() {
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

}  // namespace Korvane::Tallorin::SinglePlayerGame
