/*
 * Runs quest games on one screen: Initialize builds the presenters and the skin table once, and
 * StartGame gives each quest a fresh state, core and wiring. TakeViews and TakeSettings must come
 * before these, since the presenters and the table are built from the values they set. During a
 * game the callbacks share one GameState, whose flags decide when the held clock is released and
 * when a pause is allowed. Reaching the goal, running out of time, declining a continue and
 * quitting all mark the game as ended, and the outcome then leaves through one of the three
 * subjects.
 */
#include "SinglePlayerGame/SinglePlayerContext.h"

#include "Game/Delivery/Presentation/RoundWiring.h"
#include "Game/Domain/GameConfiguration.h"
#include "Stories/Dtos/StoryTags.h"

namespace Korvane::Tallorin::SinglePlayerGame {
namespace {

using namespace Game::Delivery::Presentation;

}  // namespace

// Where the current game stands. The clock runs once the countdown is over and the quest tutorial closed, and
// the player may pause (pause menu's back key, a regained focus) only while the game is in play.
struct SinglePlayerContext::GameState {
    bool countdownOver = false;
    bool tutorialClosed = false;
    // A continue popup is open, or its video is showing: the game waits for the offer's outcome.
    bool offerOpen = false;
    // Won, time up (from the start of its sequence) or quit.
    bool ended = false;

    // The tutorial may close before or after the countdown ends. Each handler sets its own flag
    // and then tests both, so the second one releases the clock: if the tutorial closes first,
    // countdownOver is still false and the game stays held until the countdown ends.
    bool MayRun() const { return countdownOver && tutorialClosed; }
    bool InPlay() const { return MayRun() && !offerOpen && !ended; }
};

SinglePlayerContext::SinglePlayerContext() : RoundContext(120.0f), game_(std::make_shared<GameState>()) {}

void SinglePlayerContext::TakeViews(const Delivery::Engine::SinglePlayerScreen& screen) {
    TakeGameViews(screen.Game);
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
    // The check keeps the pointer, not a copy of the flags. StartGame therefore overwrites the
    // object in place; giving game_ a new object would leave the presenters reading the flags of a
    // finished game.
    BuildPresenters(servicesProvider, std::move(audioMixerController), [game = game_] { return game->InPlay(); });
    storyMetrics_ = servicesProvider.StoryMetrics();
    scorePresenter_ = std::make_shared<SinglePlayerScorePresenter>(ScoreBarView, HeaderView, timeService_);
    finishPresenter_ =
        std::make_shared<Delivery::Presentation::FinishPresenter>(QuestEndView, storyMetrics_, SFXManager);
    videoContinuePresenter_ = std::make_shared<Delivery::Presentation::QuestVideoContinuePresenter>(
        videoContinueView, SoundEffects, adsServices_, adsMetrics_);
    freeContinuePresenter_ = std::make_shared<Delivery::Presentation::QuestFreeContinuePresenter>(
        freeContinueView, SoundEffects, gameFreeContinueService_);

    // The table copies the skin pointers as they are now, so a skin set later would not be found
    // through it. ClassicSkin has no entry because ShowSkin uses it for a tag that is missing
    // here.
    skinByTag_ = {{Stories::StoryTags::StoryPirate, PirateSkin},
                  {Stories::StoryTags::StoryKing, KingSkin},
                  {Stories::StoryTags::StoryQueen, QueenSkin},
                  {Stories::StoryTags::StoryNinja, NinjaSkin},
                  {Stories::StoryTags::StoryWizard, WizardSkin}};
}

void SinglePlayerContext::StartGame(const Game::Domain::Dtos::Board& board, const Stories::Dtos::Quest& quest) {
    // Or supplies a text for a quest without a tag, so the music and skin lookups below need no
    // separate case for it.
    const std::string tag = quest.Tag.Or(std::string());
    PlayStoryMusic(tag);
    ClearScreen(*ScoreBarView);
    *game_ = GameState{};
    scorePresenter_->SetQuestGoal(quest.Goal);
    scorePresenter_->Show();
    finishPresenter_->PopulateEndQuestScreen(quest.Title);
    finishPresenter_->SetQuestRewards(quest.Rewards);
    powerUpsTutorialPresenter_->FetchPowerupsTutorial().OnNext(Rx::unit);

    const auto configuration = RoundConfiguration(ScoreLimit, GameMode);
    BuildCore(board, configuration);
    // Each game needs a new object: the goal rule fires once in its lifetime and its target is
    // fixed at construction. It must be in place before WireGame, which takes the goal stream and
    // both inputs from it.
    singlePlayerCore_ =
        std::make_shared<Domain::SinglePlayerCore>(timer_, quest.Goal, configuration.VideoRewardExtraTime());
    BuildBoard(board);
    ShowSkin(tag);
    boardPresenter_->PickRotateButton(tag);

    WireGame(quest);
    WirePowerUps();
    // Comes last, because WireGame has to be listening to this presenter's events first; one
    // raised earlier could miss the hold and the countdown.
    gamePresenter_->Ready();
}

// The presenters and views are copied into locals so that the lambdas own what they use and keep
// the objects this game was wired with. The focus handler is the exception: it calls Pause through
// this, so the context must outlive that subscription.
void SinglePlayerContext::WireGame(const Stories::Dtos::Quest& quest) {
    const auto& core = *core_;
    const auto game = game_;
    const auto hold = Hold();
    const auto release = Release();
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
                                  // Set ahead of Share, so that each listener of timeIsUp already
                                  // finds the game ended. A declined continue arrives here with
                                  // its offer still open, which is why that flag is cleared too.
                                  game->ended = true;
                                  game->offerOpen = false;
                              })
                              .Share();
    // Marked when the quit begins, not when its animation is over, so a focus regained in between
    // cannot open the pause menu again.
    const auto quitting = pause->OnGameQuitting().Do([game](Rx::Unit) { game->ended = true; }).Share();

    // A regained focus pauses and opens the pause menu, from the end of the countdown to the end of the game, and
    // only while the game is in play.
    Subscribe(FocusAfterCountDown()
                  .TakeUntil(goal.Merge(timeIsUp, quitting))
                  .Where([game](Rx::Unit) { return game->InPlay(); })
                  .Subscribe([this] { Pause(); }));
    RelayFocus();
    WireTouches();
    Subscribe(board->OnTileUpWithoutDrag().Subscribe([word] { word->Reset(); }));
    WirePauseMenu();
    // A quit from the pause menu, once its leave animation is over.
    Subscribe(pause->OnGameQuitFinished()
                  .Do([freeze = timeFreezePresenter_, finish, quest, powerUps, quitted = onQuittedGame_](Rx::Unit) {
                      // Do runs before the event reaches the core, so the freeze is reset, the end
                      // screen chosen and the quit announced before the core handles it.
                      freeze->Reset();
                      finish->ShowLose(quest);
                      powerUps->ResetButtons();
                      quitted.OnNext(Rx::unit);
                  })
                  .Subscribe(Into(core.Quit())));
    WireQuitting(quitting);
    Subscribe(core.OnScoreUpdated().Subscribe([score = scorePresenter_](int total) { score->UpdateScore(total); }));
    // The outcome is announced when the screen is ready to load, not at the moment the clock runs
    // out. The subscription further down opens the lose screen on the same event.
    Subscribe(screen->OnReadyToLoad()
                  .Do([powerUps](Rx::Unit) { powerUps->ResetButtons(); })
                  .Subscribe([timesUp = onTimeIsUp_] { timesUp.OnNext(Rx::unit); }));
    // The screen is ready: the clock view starts afresh, the game holds, the story video loads and the countdown
    // runs.
    Subscribe(screen->OnReady()
                  .Do([timer = Timer, hold, quest, video = videoContinue->RequestVideoReward()](Rx::Unit) {
                      timer->Reset();
                      hold();
                      // The video presenter pairs each press of the watch button with the latest
                      // quest, so without this one the press would be ignored.
                      video.OnNext(quest);
                  })
                  .Subscribe(Into(preGamePresenter_->StartCountDown())));
    Subscribe(tutorialPresenter_->OnCloseQuestTutorial().Subscribe([game, release] {
        game->tutorialClosed = true;
        if (game->MayRun()) release();
    }));
    WireAnswers();
    Subscribe(core.OnTimeUpdated().Subscribe([time](float elapsed) { time->UpdateTimer(elapsed); }));
    WireTimeUp(timeIsUp);
    // Brings the round's total to the goal rule. With a goal of 100, the totals 90 and 105 raise
    // the goal event at 105; ScoreLimit plays no part in this test.
    Subscribe(core.OnScoreUpdated().Subscribe(Into(singlePlayerCore_->UpdateScore())));
    // The goal is reached: the clock has stopped, the screen is tidied and the win screen opens.
    Subscribe(goal.Do([game, board, sounds, word, powerUps, finish, quest](Rx::Unit) {
                      // Set before the tidying, so that nothing called below can still find the
                      // game in play.
                      game->ended = true;
                      board->ResetMarkedTiles();
                      if (sounds) sounds->StopAll();
                      word->HidePowerUpsFeedback();
                      powerUps->ResetButtons();
                      finish->ShowWin(quest);
                  })
                  .Subscribe([won = onFinishByScore_] { won.OnNext(Rx::unit); }));
    Subscribe(screen->OnReadyToLoad().Subscribe([finish, quest] { finish->ShowLose(quest); }));
    // The flag is set in Do, ahead of the steps that WireCountDownEnd adds, so those already see
    // the updated state.
    WireCountDownEnd(preGamePresenter_->OnCountDownFinished().Do([game, release](Rx::Unit) {
        game->countdownOver = true;
        if (game->MayRun()) release();
    }));
    // Both kinds of continue share one input, so a free continue and a watched video are worth the
    // same extra seconds. The offer is closed before WireContinue handles the event.
    WireContinue(
        videoContinue->OnContinue().Merge(freeContinue->OnContinue()).Do([game](Rx::Unit) { game->offerOpen = false; }),
        singlePlayerCore_->ExtraTime());
    // From here InPlay is false, so a regained focus does not open the pause menu over the offer.
    // A continue clears the flag; a decline ends the game.
    const auto offer = [game](Rx::Unit) { game->offerOpen = true; };
    WireOffer(core.OnFreeContinue().Do(offer), [freeContinue] { freeContinue->Present(); });
    WireOffer(core.OnVideoReward().Do(offer), [videoContinue] { videoContinue->Present(); });
}

// Has no guard of its own: the caller must have checked InPlay, or the menu could open over an
// offer or an ended game.
void SinglePlayerContext::Pause() {
    core_->Pauses().OnNext(true);
    timePresenter_->Pause(true);
    pausePresenter_->ShowPause();
}

void SinglePlayerContext::SetLeague(const std::string& tag) {
    PreGameView->UpdateLeague(tag);
}

void SinglePlayerContext::PlayStoryMusic(const std::string& tag) {
    if (!BgmManager) return;
    using Music = Shell::Audio::BgmManager;
    // Built at the first call and kept for later ones. The entries are member function pointers,
    // so they need the BgmManager object for the call below.
    static const std::map<std::string, void (Music::*)()> tracks = {
        {Stories::StoryTags::StoryPirate, &Music::FadeInPirateStory},
        {Stories::StoryTags::StoryKing, &Music::FadeInKingStory},
        {Stories::StoryTags::StoryQueen, &Music::FadeInQueenStory},
        {Stories::StoryTags::StoryNinja, &Music::FadeInNinjaStory},
        {Stories::StoryTags::StoryWizard, &Music::FadeInWizardStory}};
    const auto track = tracks.find(tag);
    // A tag without a track starts nothing and leaves the current music as it is.
    if (track != tracks.end()) ((*BgmManager).*(track->second))();
}

void SinglePlayerContext::ShowSkin(const std::string& tag) {
    // All looks are hidden first, since the previous quest may have left another one visible.
    // Skins that are not set are skipped.
    for (const auto& skin : {PirateSkin, KingSkin, QueenSkin, NinjaSkin, WizardSkin, ClassicSkin}) {
        if (skin) skin->Hide();
    }
    const auto found = skinByTag_.find(tag);
    // The fallback depends on the tag being absent from the table, not on the skin being set: a
    // known tag with an unset skin shows no look.
    const auto& skin = found == skinByTag_.end() ? ClassicSkin : found->second;
    if (skin) skin->Show();
}

}  // namespace Korvane::Tallorin::SinglePlayerGame
