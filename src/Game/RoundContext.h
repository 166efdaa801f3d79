#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/TutorialView.h"
#include "Dashboard/Delivery/Presentation/TutorialPresenter.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Delivery/Presentation/Board.h"
#include "Game/Delivery/Presentation/DoubleScorePresenter.h"
#include "Game/Delivery/Presentation/FeedbackScore.h"
#include "Game/Delivery/Presentation/GamePresenter.h"
#include "Game/Delivery/Presentation/GrantedWordsPresenter.h"
#include "Game/Delivery/Presentation/MarkWordsPresenter.h"
#include "Game/Delivery/Presentation/PausePresenter.h"
#include "Game/Delivery/Presentation/PowerUpsTutorialPresenter.h"
#include "Game/Delivery/Presentation/PreGamePresenter.h"
#include "Game/Delivery/Presentation/SuggestWordsPresenter.h"
#include "Game/Delivery/Presentation/TimeFreezePresenter.h"
#include "Game/Delivery/Presentation/TimePresenter.h"
#include "Game/Delivery/Presentation/WordPresenter.h"
#include "Game/Domain/Actions/Timer.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GameMode.h"
#include "Game/Domain/PowerUpsError.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Game {

// What the match game's context and the quest game's share on the game screen: the screen's views and the round's
// values as scene settings, the presenters built once, a round's clock, core, board and power-ups, and the steps of
// wiring that mean the same in both. Each context keeps its own rules (when the game may pause, how a round ends),
// its continues and its outcome streams, and calls these steps where its wiring has them: a subject delivers to its
// observers in the order they subscribed, so the context's order of steps is the order of the subscriptions.
class RoundContext : public Korvane::Engine::Component {
public:
    // Scene settings: the game screen's views.
    std::shared_ptr<Delivery::Engine::Board> BoardView;
    std::shared_ptr<Delivery::Engine::TileConnectors> tileConnectors;
    std::shared_ptr<Delivery::Engine::TileConnectors> markedTileConnectors;
    std::shared_ptr<Delivery::Engine::TimerView> Timer;
    std::shared_ptr<Delivery::Engine::ScoreBar> ScoreBarView;
    std::shared_ptr<Delivery::Engine::HeaderView> HeaderView;
    std::shared_ptr<Delivery::Engine::Word> WordView;
    std::shared_ptr<Delivery::Engine::PauseView> PauseView;
    std::shared_ptr<Delivery::Engine::FeedbackScore> FeedbackScoreView;
    std::shared_ptr<Delivery::Engine::EndRound> EndRoundView;
    std::shared_ptr<Delivery::Engine::SoundEffects> SoundEffects;
    std::shared_ptr<Delivery::Engine::PowerUpsView> PowerUpsView;
    std::shared_ptr<Delivery::Engine::PowerUpsTutorialView> PowerUpsTutorial;
    std::shared_ptr<Delivery::Engine::PreGameView> PreGameView;
    std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> TutorialView;
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> videoContinueView;
    std::shared_ptr<Match::Delivery::Engine::ContinueView> freeContinueView;
    // Scene settings: the round's values, in seconds of game time where they are durations.
    float TimeLimit;
    int SuggestWordMinimumLength = 3;
    int SuggestWordMaximumLength = 5;
    float DoubleScoreTimeLimit = 10.0f;
    int SuggestWordTimeLimit = 10;
    float FreezeTimeLimit = 5.0f;
    float GrantedWordTimeLimit = 10.0f;
    int GrantWordMinimumLength = 3;
    int GrantWordMaximumLength = 5;
    int VideoRewardTime = 15;

    ~RoundContext() override;

    void SetBoardLanguage(const std::string& language);
    bool ShowingGame() const;
    void ResetSubscriptions();

    // Set by Initialize; read by navigation.
    const std::shared_ptr<Delivery::Presentation::GamePresenter>& GamePresenter() const { return gamePresenter_; }
    const std::shared_ptr<Delivery::Presentation::PausePresenter>& PausePresenter() const { return pausePresenter_; }
    const std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter>& TutorialPresenter() const {
        return tutorialPresenter_;
    }

protected:
    explicit RoundContext(float timeLimit);
    void OnDestroy() override;

    void Subscribe(Rx::Disposable subscription) { subscriptions_.push_back(std::move(subscription)); }

    // The views every round context takes from the game screen.
    void TakeGameViews(const Delivery::Engine::GameScreen& screen);
    // Ends any wiring, reads the services a round needs and builds the presenters that live as long as the screen.
    // `mayPause` says when the back key reaches the pause menu.
    void BuildPresenters(const Shell::Registry::ServicesProvider& servicesProvider,
                         std::shared_ptr<Generic::AudioMixerController> audioMixerController,
                         std::function<bool()> mayPause);

    // The last round's screen cleared and its wiring ended. The new round's clock presenter is made first, over the
    // clock's view, and the last round's goes only once nothing of it is wired any more.
    template <class ScoreView>
    void ClearScreen(ScoreView& score) {
        auto timePresenter = std::make_shared<Delivery::Presentation::TimePresenter>(Timer, TimeLimit);
        PauseView->Hide();
        wordPresenter_->Reset();
        score.Reset();
        PowerUpsView->Initialize();
        ResetSubscriptions();
        timePresenter_ = std::move(timePresenter);
    }
    Domain::GameConfiguration RoundConfiguration(int objectiveScore, Domain::GameMode gameMode) const;
    // The round's clock over the frame timeline, and its core.
    void BuildCore(const Domain::Dtos::Board& board, const Domain::GameConfiguration& configuration);
    // The countdown, the board with the round's letters, the score feedback and the granted-words power-up.
    void BuildBoard(const Domain::Dtos::Board& board);

    // The steps of a round's wiring that every round context takes; each subscribes at the call.
    // Every regained focus from the end of the countdown on, for the context's rule to pause on.
    Rx::Observable<Rx::Unit> FocusAfterCountDown() const;
    // The application's focus feeds that stream while the game is shown.
    void RelayFocus();
    // Touches and submits go to the core in the screen's order.
    void WireTouches();
    // The pause menu holds and releases game time.
    void WirePauseMenu();
    // The board tidied at the pause menu's quit press.
    void WireQuitting(const Rx::Observable<Rx::Unit>& quitting);
    // The core's answers come back to the board, the word and the score feedback.
    void WireAnswers();
    // The time-up sequence: the clock and the board tidied, then the screen's time-up.
    void WireTimeUp(const Rx::Observable<Rx::Unit>& timeIsUp);
    // The countdown's end, which the context has let run the clock, shows the board; the power-up tutorials hold
    // the game while they are open.
    void WireCountDownEnd(const Rx::Observable<Rx::Unit>& countDownFinished);
    // A continue taken: the game goes on with the extra time on the clock, and the core gets it through `extraTime`.
    void WireContinue(const Rx::Observable<Rx::Unit>& continues, Rx::Observer<Rx::Unit> extraTime);
    // A continue offered: the game held and the popup shown.
    void WireOffer(const Rx::Observable<Rx::Unit>& offered, std::function<void()> present);
    // The power-ups' own wiring, their errors included.
    void WirePowerUps();

    // The round's game time held and released (a pause, a popup, a tutorial).
    auto Hold() const {
        return [pauses = core_->Pauses()] { pauses.OnNext(true); };
    }
    auto Release() const {
        return [pauses = core_->Pauses()] { pauses.OnNext(false); };
    }

    // The services both contexts read.
    std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices_;
    std::shared_ptr<Tallorin::Services::AdsMetrics> adsMetrics_;
    std::shared_ptr<Shell::Navigation::NavigationMetrics> navigationMetrics_;
    std::shared_ptr<Shell::Registry::TimeService> timeService_;
    std::shared_ptr<Domain::Services::AdsDisabler> gameAdsDisabler_;
    std::shared_ptr<Domain::Services::FreeContinueService> gameFreeContinueService_;
    Rx::Subject<Rx::Unit> applicationFocused_;

    std::shared_ptr<Delivery::Presentation::GamePresenter> gamePresenter_;
    std::shared_ptr<Delivery::Presentation::PausePresenter> pausePresenter_;
    std::shared_ptr<Delivery::Presentation::SuggestWordsPresenter> suggestWordsPresenter_;
    std::shared_ptr<Delivery::Presentation::TimeFreezePresenter> timeFreezePresenter_;
    std::shared_ptr<Delivery::Presentation::DoubleScorePresenter> doubleScorePresenter_;
    std::shared_ptr<Delivery::Presentation::MarkWordsPresenter> markWordsPresenter_;
    std::shared_ptr<Delivery::Presentation::PowerUpsTutorialPresenter> powerUpsTutorialPresenter_;
    std::shared_ptr<Delivery::Presentation::WordPresenter> wordPresenter_;
    std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter> tutorialPresenter_;

    std::shared_ptr<Delivery::Presentation::TimePresenter> timePresenter_;
    std::shared_ptr<Domain::Actions::Timer> timer_;
    std::shared_ptr<Domain::Core> core_;
    std::shared_ptr<Delivery::Presentation::PreGamePresenter> preGamePresenter_;
    std::shared_ptr<Delivery::Presentation::Board> boardPresenter_;
    std::shared_ptr<Delivery::Presentation::FeedbackScore> feedbackScore_;
    std::shared_ptr<Delivery::Presentation::GrantedWordsPresenter> grantedWordsPresenter_;

private:
    // A power-up that found no word is logged and its button disabled.
    void HandlePowerUpsError(Domain::PowerUpsError powerUpsError);

    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::Game
