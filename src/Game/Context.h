#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Dashboard/Delivery/Engine/TutorialView.h"
#include "Dashboard/Delivery/Presentation/TutorialPresenter.h"
#include "Dashboard/MissionUpdater.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Delivery/Presentation/Board.h"
#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"
#include "Game/Delivery/Presentation/DoubleScorePresenter.h"
#include "Game/Delivery/Presentation/FeedbackScore.h"
#include "Game/Delivery/Presentation/FreeContinuePresenter.h"
#include "Game/Delivery/Presentation/GamePresenter.h"
#include "Game/Delivery/Presentation/GameScorePresenter.h"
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
#include "Game/Domain/MultiplayerCore.h"
#include "Game/Domain/PowerUpsError.h"
#include "Game/Domain/RoundSummary.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Game {

// The match game screen's composition root: it builds the screen's presenters once, and for every match round a
// clock, a round core and its collector, the round's presenters and the wiring between them. A round ends
// exactly once, by time-up, a declined continue or the pause menu's finish-turn, and then hands on one summary.
class Context final : public Korvane::Engine::Component {
public:
    // Scene settings: the screen's views.
    std::shared_ptr<Delivery::Engine::Board> BoardView;
    std::shared_ptr<Delivery::Engine::TileConnectors> tileConnectors;
    std::shared_ptr<Delivery::Engine::TileConnectors> markedTileConnectors;
    std::shared_ptr<Delivery::Engine::TimerView> Timer;
    std::shared_ptr<Delivery::Engine::Score> ScoreView;
    std::shared_ptr<Delivery::Engine::ScoreBar> ScoreBarView;
    std::shared_ptr<Delivery::Engine::HeaderView> HeaderView;
    std::shared_ptr<Delivery::Engine::HeaderView> ScoreHeaderView;
    std::shared_ptr<Delivery::Engine::Word> WordView;
    std::shared_ptr<Delivery::Engine::PauseView> PauseView;
    std::shared_ptr<Delivery::Engine::FeedbackScore> FeedbackScoreView;
    std::shared_ptr<Delivery::Engine::EndRound> EndRoundView;
    std::shared_ptr<Delivery::Engine::SoundEffects> SoundEffects;
    std::shared_ptr<Delivery::Engine::PowerUpsView> PowerUpsView;
    std::shared_ptr<Delivery::Engine::PowerUpsTutorialView> PowerUpsTutorial;
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> videoContinueView;
    std::shared_ptr<Match::Delivery::Engine::ContinueView> freeContinueView;
    std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> tutorialView;
    std::shared_ptr<Delivery::Engine::PreGameView> PreGameView;
    // Scene settings: the round's, in seconds of game time where they are durations.
    float TimeLimit = 90.0f;
    int SuggestWordMinimumLength = 3;
    int SuggestWordMaximumLength = 5;
    float DoubleScoreTimeLimit = 10.0f;
    int SuggestWordTimeLimit = 10;
    float FreezeTimeLimit = 5.0f;
    float GrantedWordTimeLimit = 10.0f;
    int GrantWordMinimumLength = 3;
    int GrantWordMaximumLength = 5;
    int VideoRewardTime = 15;

    Context();
    ~Context() override;

    // Sets the views from the assembled game screen.
    void TakeViews(const Delivery::Engine::GameScreen& screen);

    void Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                    std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // Ends the previous round's wiring and wires a new round on the board; the round starts held until its
    // tutorial and countdown are over.
    void StartRound(const Domain::Dtos::Board& board, int currentRound);
    void SetBoardLanguage(const std::string& language);
    void ShowInterstitial();
    void ShowCountDown();
    bool ShowingGame() const;
    void HandlePowerUpsError(Domain::PowerUpsError powerUpsError);
    void ResetSubscriptions();

    const std::shared_ptr<Delivery::Presentation::PausePresenter>& PausePresenter() const { return pausePresenter_; }
    const std::shared_ptr<Delivery::Presentation::GamePresenter>& GamePresenter() const { return gamePresenter_; }
    const std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter>& TutorialPresenter() const {
        return tutorialPresenter_;
    }
    // Every finished round's summary.
    Rx::Observable<Domain::RoundSummary> OnRoundFinished() const { return onRoundFinished_.AsObservable(); }
    // Nothing on the game screen emits on it; the match resigns through it.
    Rx::Observable<Rx::Unit> OnMatchResigned() const { return onMatchResigned_.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    struct Services;
    struct RoundState;

    void Subscribe(Rx::Disposable subscription) { subscriptions_.push_back(std::move(subscription)); }
    void WireRound(const Domain::GameConfiguration& configuration);

    Rx::Subject<Domain::RoundSummary> onRoundFinished_;
    Rx::Subject<Rx::Unit> applicationFocused_;
    Rx::Subject<Rx::Unit> onMatchResigned_;
    std::shared_ptr<Services> services_;
    std::shared_ptr<RoundState> round_;

    std::shared_ptr<Delivery::Presentation::GamePresenter> gamePresenter_;
    std::shared_ptr<Delivery::Presentation::PausePresenter> pausePresenter_;
    std::shared_ptr<Delivery::Presentation::GameScorePresenter> gameScorePresenter_;
    std::shared_ptr<Delivery::Presentation::SuggestWordsPresenter> suggestWordsPresenter_;
    std::shared_ptr<Delivery::Presentation::TimeFreezePresenter> timeFreezePresenter_;
    std::shared_ptr<Delivery::Presentation::DoubleScorePresenter> doubleScorePresenter_;
    std::shared_ptr<Delivery::Presentation::MarkWordsPresenter> markWordsPresenter_;
    std::shared_ptr<Delivery::Presentation::ClassicVideoContinuePresenter> classicVideoContinuePresenter_;
    std::shared_ptr<Delivery::Presentation::FreeContinuePresenter> freeContinuePresenter_;
    std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter> tutorialPresenter_;
    std::shared_ptr<Delivery::Presentation::PowerUpsTutorialPresenter> powerUpsTutorialPresenter_;
    std::shared_ptr<Delivery::Presentation::WordPresenter> wordPresenter_;

    std::shared_ptr<Delivery::Presentation::TimePresenter> timePresenter_;
    std::shared_ptr<Domain::Actions::Timer> timer_;
    std::shared_ptr<Domain::Core> core_;
    std::shared_ptr<Domain::MultiplayerCore> multiplayerCore_;
    std::shared_ptr<Dashboard::Missions::CoreMission> coreMission_;
    std::shared_ptr<Dashboard::MissionUpdater> missionUpdater_;
    std::shared_ptr<Delivery::Presentation::PreGamePresenter> preGamePresenter_;
    std::shared_ptr<Delivery::Presentation::Board> boardPresenter_;
    std::shared_ptr<Delivery::Presentation::FeedbackScore> feedbackScore_;
    std::shared_ptr<Delivery::Presentation::GrantedWordsPresenter> grantedWordsPresenter_;

    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::Game
