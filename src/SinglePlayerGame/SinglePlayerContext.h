#pragma once

#include <map>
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
#include "Game/Delivery/Presentation/SinglePlayerScorePresenter.h"
#include "Game/Delivery/Presentation/SuggestWordsPresenter.h"
#include "Game/Delivery/Presentation/TimeFreezePresenter.h"
#include "Game/Delivery/Presentation/TimePresenter.h"
#include "Game/Delivery/Presentation/WordPresenter.h"
#include "Game/Domain/Actions/Timer.h"
#include "Game/Domain/Core.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/GameMode.h"
#include "Game/Domain/PowerUpsError.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Registry/Provider/ServicesProvider.h"
#include "SinglePlayerGame/Delivery/Engine/SinglePlayerScreen.h"
#include "SinglePlayerGame/Delivery/Presentation/FinishPresenter.h"
#include "SinglePlayerGame/Delivery/Presentation/QuestFreeContinuePresenter.h"
#include "SinglePlayerGame/Delivery/Presentation/QuestVideoContinuePresenter.h"
#include "SinglePlayerGame/Domain/SinglePlayerCore.h"
#include "Stories/Delivery/QuestEndView.h"
#include "Stories/Delivery/SkinView.h"
#include "Stories/Dtos/Quest.h"

namespace Korvane::Tallorin::SinglePlayerGame {

// The composition root of the single-player quest game on its screen: one round on one board against the clock,
// won by reaching the quest's goal. It builds the screen's presenters once and, for every quest, the round, its
// rules and their wiring. It calls no other context: its three outcome streams are wired by the coordinator.
class SinglePlayerContext final : public Korvane::Engine::Component {
public:
    // Scene settings: the round's values (durations in seconds).
    Game::Domain::GameMode GameMode = Game::Domain::GameMode::Score;
    int ScoreLimit = 0;  // carried in the round's configuration; the quest's goal ends the game
    float TimeLimit = 120.0f;
    int SuggestWordMinimumLength = 3;
    int SuggestWordMaximumLength = 5;
    int SuggestWordTimeLimit = 10;
    float DoubleScoreTimeLimit = 10.0f;
    float FreezeTimeLimit = 5.0f;
    float GrantedWordTimeLimit = 10.0f;
    int GrantWordMinimumLength = 3;
    int GrantWordMaximumLength = 5;
    int VideoRewardTime = 15;

    // Scene settings: the looks per story and the classic one.
    std::shared_ptr<Stories::Delivery::SkinView> PirateSkin, KingSkin, QueenSkin, NinjaSkin, WizardSkin, ClassicSkin;
    // Scene settings: the game screen's views.
    std::shared_ptr<Game::Delivery::Engine::Board> BoardView;
    std::shared_ptr<Game::Delivery::Engine::TileConnectors> tileConnectors;
    std::shared_ptr<Game::Delivery::Engine::TileConnectors> markedTileConnectors;
    std::shared_ptr<Game::Delivery::Engine::TimerView> Timer;
    std::shared_ptr<Game::Delivery::Engine::ScoreBar> ScoreBarView;
    std::shared_ptr<Game::Delivery::Engine::HeaderView> HeaderView;
    std::shared_ptr<Game::Delivery::Engine::Word> WordView;
    std::shared_ptr<Game::Delivery::Engine::PauseView> PauseView;
    std::shared_ptr<Game::Delivery::Engine::FeedbackScore> FeedbackScoreView;
    std::shared_ptr<Game::Delivery::Engine::EndRound> EndRoundView;
    std::shared_ptr<Game::Delivery::Engine::SoundEffects> SoundEffects;
    std::shared_ptr<Game::Delivery::Engine::PowerUpsView> PowerUpsView;
    std::shared_ptr<Game::Delivery::Engine::PowerUpsTutorialView> PowerUpsTutorial;
    std::shared_ptr<Game::Delivery::Engine::PreGameView> PreGameView;
    std::shared_ptr<Dashboard::Delivery::Engine::TutorialView> TutorialView;
    // Scene settings: the end screen (on the story screens), the two continue popups, menu sounds and music.
    std::shared_ptr<Stories::Delivery::QuestEndView> QuestEndView;
    std::shared_ptr<Match::Delivery::Engine::VideoContinueView> videoContinueView;
    std::shared_ptr<Match::Delivery::Engine::ContinueView> freeContinueView;
    std::shared_ptr<Shell::Audio::SFXManager> SFXManager;
    std::shared_ptr<Shell::Audio::BgmManager> BgmManager;

    SinglePlayerContext();
    ~SinglePlayerContext() override;

    // Sets the views and the looks from the assembled single-player screen.
    void TakeViews(const Delivery::Engine::SinglePlayerScreen& screen);
    // Sets the round's values from the screen's settings.
    void TakeSettings(const Delivery::Engine::SinglePlayerSettings& settings);

    // Once, after the scene settings are in place.
    void Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                    std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // Ends the previous game's wiring and starts a quest game on the board; it waits, held, for the screen to be
    // shown, the quest tutorial and the countdown.
    void StartGame(const Game::Domain::Dtos::Board& board, const Stories::Dtos::Quest& quest);
    // The pre-round view shows the story's league (a quest's tag; empty for none).
    void SetLeague(const std::string& tag);
    void SetBoardLanguage(const std::string& language);
    void HandlePowerUpsError(Game::Domain::PowerUpsError powerUpsError);
    void ResetSubscriptions();

    // The player quit from the pause menu.
    Rx::Observable<Rx::Unit> OnQuittedGame() const { return onQuittedGame_.AsObservable(); }
    // The goal was reached: once a game.
    Rx::Observable<Rx::Unit> OnFinishByScore() const { return onFinishByScore_.AsObservable(); }
    // The time ran out, or the continue was declined.
    Rx::Observable<Rx::Unit> OnTimeIsUp() const { return onTimeIsUp_.AsObservable(); }

    // Set by Initialize; read by navigation.
    const std::shared_ptr<Game::Delivery::Presentation::GamePresenter>& GamePresenter() const { return gamePresenter_; }
    const std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter>& TutorialPresenter() const {
        return tutorialPresenter_;
    }
    const std::shared_ptr<Game::Delivery::Presentation::PausePresenter>& PausePresenter() const {
        return pausePresenter_;
    }
    // Story tag to look, filled by Initialize.
    const std::map<std::string, std::shared_ptr<Stories::Delivery::SkinView>>& SkinByTag() const { return skinByTag_; }

protected:
    void OnDestroy() override;

private:
    struct Services;
    struct GameState;

    void Subscribe(Rx::Disposable subscription) { subscriptions_.push_back(std::move(subscription)); }
    void WireGame(const Stories::Dtos::Quest& quest);
    void Pause();
    void PlayStoryMusic(const std::string& tag);
    void ShowSkin(const std::string& tag);

    Rx::Subject<Rx::Unit> onQuittedGame_;
    Rx::Subject<Rx::Unit> onFinishByScore_;
    Rx::Subject<Rx::Unit> onTimeIsUp_;
    Rx::Subject<Rx::Unit> applicationFocused_;
    std::shared_ptr<Services> services_;
    std::shared_ptr<GameState> game_;
    std::map<std::string, std::shared_ptr<Stories::Delivery::SkinView>> skinByTag_;

    std::shared_ptr<Game::Delivery::Presentation::PausePresenter> pausePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::GamePresenter> gamePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::SinglePlayerScorePresenter> scorePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::SuggestWordsPresenter> suggestWordsPresenter_;
    std::shared_ptr<Game::Delivery::Presentation::TimeFreezePresenter> timeFreezePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::DoubleScorePresenter> doubleScorePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::MarkWordsPresenter> markWordsPresenter_;
    std::shared_ptr<Game::Delivery::Presentation::PowerUpsTutorialPresenter> powerUpsTutorialPresenter_;
    std::shared_ptr<Game::Delivery::Presentation::WordPresenter> wordPresenter_;
    std::shared_ptr<Delivery::Presentation::FinishPresenter> finishPresenter_;
    std::shared_ptr<Delivery::Presentation::QuestVideoContinuePresenter> videoContinuePresenter_;
    std::shared_ptr<Delivery::Presentation::QuestFreeContinuePresenter> freeContinuePresenter_;
    std::shared_ptr<Dashboard::Delivery::Presentation::TutorialPresenter> tutorialPresenter_;

    std::shared_ptr<Game::Delivery::Presentation::TimePresenter> timePresenter_;
    std::shared_ptr<Game::Domain::Actions::Timer> timer_;
    std::shared_ptr<Game::Domain::Core> core_;
    std::shared_ptr<Domain::SinglePlayerCore> singlePlayerCore_;
    std::shared_ptr<Game::Delivery::Presentation::PreGamePresenter> preGamePresenter_;
    std::shared_ptr<Game::Delivery::Presentation::Board> boardPresenter_;
    std::shared_ptr<Game::Delivery::Presentation::FeedbackScore> feedbackScore_;
    std::shared_ptr<Game::Delivery::Presentation::GrantedWordsPresenter> grantedWordsPresenter_;

    std::vector<Rx::Disposable> subscriptions_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame
