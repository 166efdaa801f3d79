/*
 * Assembles a round and connects its parts. Views are taken from the screen first, presenters are
 * built on them, then the core and the board, and last the Wire methods join their streams. Later
 * steps use what earlier ones stored: BuildCore and BuildBoard need the time service from
 * BuildPresenters, and the wiring needs the core and the presenters. Handlers mostly capture
 * shared presenters by value, so they keep using the ones present when they were wired.
 * ResetSubscriptions ends the recorded connections before a rebuild and at destruction.
 */
#include "Game/RoundContext.h"

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Game/Delivery/Presentation/PlayBackKey.h"
#include "Game/Delivery/Presentation/RoundWiring.h"
#include "Game/Infrastructure/EnginePicker.h"
#include "Platform/Engine/GameObject.h"
#include "Shell/Registry/ApplicationFocus.h"

namespace Korvane::Tallorin::Game {
namespace {

using namespace Delivery::Presentation;
using Domain::GuessSummary;
using Domain::Dtos::Tile;
using Guesses = std::vector<GuessSummary>;

// Sends the same line to both the console and the log tool, so the two records agree.
void LogPowerUpError(const std::string& line) {
    Generic::Logger::Console::LogError(line);
    Generic::Logger::LogTool::AddLine(line);
}

}  // namespace

RoundContext::RoundContext(float timeLimit) : TimeLimit(timeLimit) {}

// Some handlers capture this, so their subscriptions have to end before the members go. Running
// after OnDestroy is harmless, because the list is then already empty.
RoundContext::~RoundContext() {
    ResetSubscriptions();
}

void RoundContext::OnDestroy() {
    ResetSubscriptions();
}

// Has to run before BuildPresenters and BuildBoard, which hand these members on to the presenters
// they create.
void RoundContext::TakeGameViews(const Delivery::Engine::GameScreen& screen) {
    BoardView = screen.BoardView;
    tileConnectors = screen.TileConnectors;
    markedTileConnectors = screen.MarkedTileConnectors;
    Timer = screen.Timer;
    ScoreBarView = screen.ScoreBarView;
    HeaderView = screen.HeaderView;
    WordView = screen.WordView;
    PauseView = screen.PauseView;
    FeedbackScoreView = screen.FeedbackScoreView;
    EndRoundView = screen.EndRoundView;
    SoundEffects = screen.SoundEffects;
    PowerUpsView = screen.PowerUpsView;
    PowerUpsTutorial = screen.PowerUpsTutorial;
    PreGameView = screen.PreGameView;
    TutorialView = screen.TutorialView;
    videoContinueView = screen.VideoContinueView;
    freeContinueView = screen.FreeContinueView;
}

void RoundContext::BuildPresenters(const Shell::Registry::ServicesProvider& servicesProvider,
                                   std::shared_ptr<Generic::AudioMixerController> audioMixerController,
                                   std::function<bool()> mayPause) {
    // The previous wiring ends first, so old handlers do not react while the presenters below are
    // being replaced.
    ResetSubscriptions();
    adsServices_ = servicesProvider.AdsServices();
    adsMetrics_ = servicesProvider.AdsMetrics();
    navigationMetrics_ = servicesProvider.NavigationMetrics();
    timeService_ = servicesProvider.TimeService();
    gameAdsDisabler_ = servicesProvider.GameAdsDisabler();
    gameFreeContinueService_ = servicesProvider.GameFreeContinueService();
    // The device back service is dereferenced here, so the provider must return one. The mayPause
    // callback is moved into the key and is empty or unspecified afterwards.
    const auto backKey = std::make_shared<PlayBackKey>(*servicesProvider.DeviceBackService(), std::move(mayPause));

    gamePresenter_ = std::make_shared<Delivery::Presentation::GamePresenter>(ObjectPtr(), EndRoundView, BoardView,
                                                                             SoundEffects, adsServices_);
    pausePresenter_ = std::make_shared<Delivery::Presentation::PausePresenter>(
        PauseView, BoardView, std::move(audioMixerController), SoundEffects, adsServices_, backKey);
    suggestWordsPresenter_ = std::make_shared<SuggestWordsPresenter>(WordView, PowerUpsView, SoundEffects,
                                                                     static_cast<float>(SuggestWordTimeLimit));
    timeFreezePresenter_ = std::make_shared<TimeFreezePresenter>(PowerUpsView, Timer, SoundEffects, FreezeTimeLimit);
    doubleScorePresenter_ =
        std::make_shared<DoubleScorePresenter>(PowerUpsView, WordView, SoundEffects, DoubleScoreTimeLimit);
    markWordsPresenter_ = std::make_shared<MarkWordsPresenter>(BoardView, PowerUpsView, SoundEffects);
    powerUpsTutorialPresenter_ = std::make_shared<PowerUpsTutorialPresenter>(
        PowerUpsTutorial, HeaderView, PowerUpsView, SoundEffects, servicesProvider.AccountService());
    wordPresenter_ = std::make_shared<WordPresenter>(WordView, SoundEffects);
    tutorialPresenter_ = std::make_shared<Dashboard::Delivery::Presentation::TutorialPresenter>(
        TutorialView, servicesProvider.PopupPresenterService(), servicesProvider.TutorialService(), navigationMetrics_,
        SoundEffects);
}

// Many neighbouring arguments are plain numbers, so their position alone ties each limit to its
// meaning; a swapped pair could still compile.
Domain::GameConfiguration RoundContext::RoundConfiguration(int objectiveScore, Domain::GameMode gameMode) const {
    return Domain::GameConfiguration(objectiveScore, gameMode, TimeLimit, DoubleScoreTimeLimit,
                                     SuggestWordMinimumLength, SuggestWordMaximumLength,
                                     static_cast<float>(SuggestWordTimeLimit), FreezeTimeLimit, GrantWordMinimumLength,
                                     GrantWordMaximumLength, GrantedWordTimeLimit, VideoRewardTime);
}

void RoundContext::BuildCore(const Domain::Dtos::Board& board, const Domain::GameConfiguration& configuration) {
    // The timer is created before the core because the core receives it. Its limit comes from the
    // configuration passed in, not from the TimeLimit member, so a caller can supply a different
    // one.
    timer_ = std::make_shared<Domain::Actions::Timer>(timeService_->Timeline(), configuration.TimeLimit());
    // Every core starts with no selected tiles and no guesses, so nothing found in an earlier
    // round carries over.
    core_ = std::make_shared<Domain::Core>(board, std::vector<Tile>{}, Guesses{},
                                           std::make_shared<Infrastructure::EnginePicker>(), gameAdsDisabler_,
                                           gameFreeContinueService_, timer_, configuration);
}

void RoundContext::BuildBoard(const Domain::Dtos::Board& board) {
    preGamePresenter_ = std::make_shared<PreGamePresenter>(timeService_->Timeline(), PreGameView, SoundEffects);
    // The last board's presenter lets go of the view before the new one lays its tiles.
    boardPresenter_.reset();
    // The reset above destroys the old presenter only if nothing else shares it. Handlers wired in
    // this class capture it, so the earlier round's subscriptions must be gone by now for the view
    // to be released.
    boardPresenter_ = std::make_shared<Delivery::Presentation::Board>(BoardView, tileConnectors, markedTileConnectors,
                                                                      board.BoardLetters(), SoundEffects);
    feedbackScore_ = std::make_shared<FeedbackScore>(FeedbackScoreView, SoundEffects);
    grantedWordsPresenter_ =
        std::make_shared<GrantedWordsPresenter>(BoardView, WordView, PowerUpsView, SoundEffects, GrantedWordTimeLimit);
}

// Listening for focus begins only when the countdown ends, so signals pushed earlier are missed.
// Take(1) keeps a second countdown end from adding another listener, which would double each later
// signal.
Rx::Observable<Rx::Unit> RoundContext::FocusAfterCountDown() const {
    return preGamePresenter_->OnCountDownFinished().Take(1).SelectMany(
        [focused = applicationFocused_](Rx::Unit) { return focused.AsObservable(); });
}

// Losing focus is filtered out, and ShowingGame is asked at each signal rather than once at
// wiring, so focus regained while the game object is inactive is dropped.
void RoundContext::RelayFocus() {
    // The launch's focus comes before the countdown and changes nothing.
    Subscribe(Shell::Registry::ApplicationFocus::OnLaunchAndEveryApplicationFocus()
                  .Where([this](bool focused) { return focused && ShowingGame(); })
                  .Subscribe([focused = applicationFocused_](bool) { focused.OnNext(Rx::unit); }));
}

void RoundContext::WireTouches() {
    const RoundViews views{boardPresenter_, wordPresenter_, feedbackScore_, markWordsPresenter_->SelectedTiles()};
    // The qualified name is needed: inside this class, plain WireTouches would find the member
    // function. The views are read at this moment, so BuildBoard and BuildCore must have run.
    for (auto& subscription : Delivery::Presentation::WireTouches(*core_, views)) Subscribe(std::move(subscription));
}

void RoundContext::WirePauseMenu() {
    // The time presenter is paused or resumed before the core hears of it, because Do runs ahead
    // of the subscriber.
    Subscribe(pausePresenter_->Pauses()
                  .Do([time = timePresenter_](bool paused) { time->Pause(paused); })
                  .Subscribe(Into(core_->Pauses())));
}

// Clears the traced tiles and the power-up feedback first, then the marked tiles. The handlers
// hold the presenters themselves and not this object, so they stay valid if the members are
// replaced.
void RoundContext::WireQuitting(const Rx::Observable<Rx::Unit>& quitting) {
    Subscribe(quitting
                  .Do([board = boardPresenter_, word = wordPresenter_](Rx::Unit) {
                      board->ResetTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe([board = boardPresenter_] { board->ResetMarkedTiles(); }));
}

// Same pattern as WireTouches, with the same need for the board, word and feedback presenters to
// exist already.
void RoundContext::WireAnswers() {
    const RoundViews views{boardPresenter_, wordPresenter_, feedbackScore_, markWordsPresenter_->SelectedTiles()};
    for (auto& subscription : Delivery::Presentation::WireAnswers(*core_, views)) Subscribe(std::move(subscription));
}

// All the clean-up happens in Do, so the time display, tiles and feedback are already reset when
// the game presenter is told that time is up.
void RoundContext::WireTimeUp(const Rx::Observable<Rx::Unit>& timeIsUp) {
    Subscribe(timeIsUp
                  .Do([time = timePresenter_, board = boardPresenter_, word = wordPresenter_](Rx::Unit) {
                      time->Reset();
                      board->ResetTiles();
                      board->ResetMarkedTiles();
                      word->HidePowerUpsFeedback();
                  })
                  .Subscribe(Into(gamePresenter_->TimeIsUp())));
}

void RoundContext::WireCountDownEnd(const Rx::Observable<Rx::Unit>& countDownFinished) {
    Subscribe(countDownFinished.Subscribe([game = gamePresenter_] { game->ShowBoard(); }));
    // Showing the tutorial and asking for help both hold the round, and closing the tutorial
    // releases it.
    Subscribe(powerUpsTutorialPresenter_->OnShowTutorial().Subscribe(Hold()));
    Subscribe(powerUpsTutorialPresenter_->OnCloseTutorial().Subscribe(Release()));
    Subscribe(powerUpsTutorialPresenter_->OnHelp().Subscribe(Hold()));
}

// Undoes the hold placed by WireOffer, then prepares the display for the added time. The core side
// is told last, through extraTime, once the presenters are ready.
void RoundContext::WireContinue(const Rx::Observable<Rx::Unit>& continues, Rx::Observer<Rx::Unit> extraTime) {
    Subscribe(continues
                  .Do([release = Release(), time = timePresenter_, pause = pausePresenter_,
                       extra = VideoRewardTime](Rx::Unit) {
                      // Reset comes before SetTimeLimit so that it cannot affect the new limit.
                      // The extra amount was copied at wiring, so a later change to
                      // VideoRewardTime has no effect here.
                      release();
                      time->Reset();
                      time->SetTimeLimit(extra);
                      pause->HidePause();
                  })
                  .Subscribe(Into(std::move(extraTime))));
}

// The hold is applied before the offer is presented, so the round is already held when the offer
// appears. WireContinue releases it if the player goes on.
void RoundContext::WireOffer(const Rx::Observable<Rx::Unit>& offered, std::function<void()> present) {
    Subscribe(
        offered.Do([hold = Hold()](Rx::Unit) { hold(); }).Subscribe([present = std::move(present)] { present(); }));
}

void RoundContext::WirePowerUps() {
    // Connected before the presenters, so an error raised while they subscribe already has a
    // listener.
    Subscribe(core_->OnPowerUpsError().Subscribe([this](Domain::PowerUpsError error) { HandlePowerUpsError(error); }));
    // The presenters return their subscriptions instead of keeping them; recording them here lets
    // them end together with the round's other wiring.
    const auto keep = [this](std::vector<Rx::Disposable> presenterSubscriptions) {
        for (auto& subscription : presenterSubscriptions) Subscribe(std::move(subscription));
    };
    keep(markWordsPresenter_->DoSubscriptions(*core_));
    keep(doubleScorePresenter_->DoSubscriptions(*core_));
    keep(suggestWordsPresenter_->DoSubscriptions(*core_));
    keep(timeFreezePresenter_->DoSubscriptions(*core_));
    keep(grantedWordsPresenter_->DoSubscriptions(*core_));
}

// Uses the view directly, so TakeGameViews must have supplied it; no presenter has to exist yet.
void RoundContext::SetBoardLanguage(const std::string& language) {
    PreGameView->UpdateLanguage(language);
}

bool RoundContext::ShowingGame() const {
    return Object().ActiveSelf();
}

// Logs the shortage and disables input on the presenter of the power-up that ran out of words,
// leaving the other one usable. A value outside the two cases is ignored.
void RoundContext::HandlePowerUpsError(Domain::PowerUpsError powerUpsError) {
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

void RoundContext::ResetSubscriptions() {
    // Disposing comes before clearing, since dropping the handles first would leave nothing to
    // dispose through. A repeated call loops over an empty list and does nothing.
    for (const auto& subscription : subscriptions_) subscription.Dispose();
    subscriptions_.clear();
}

}  // namespace Korvane::Tallorin::Game
