#pragma once

#include <map>
#include <memory>
#include <string>

#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/Presentation/SinglePlayerScorePresenter.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/GameMode.h"
#include "Game/RoundContext.h"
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
class SinglePlayerContext final : public Game::RoundContext {
public:
    // Scene settings: the quest round's own values; the others are the round's.
    Game::Domain::GameMode GameMode = Game::Domain::GameMode::Score;
    int ScoreLimit = 0;  // carried in the round's configuration; the quest's goal ends the game

    // Scene settings: the looks per story and the classic one.
    std::shared_ptr<Stories::Delivery::SkinView> PirateSkin, KingSkin, QueenSkin, NinjaSkin, WizardSkin, ClassicSkin;
    // Scene settings: the quest tutorial's view.
    // Scene settings: the end screen (on the story screens), menu sounds and music.
    std::shared_ptr<Stories::Delivery::QuestEndView> QuestEndView;
    std::shared_ptr<Shell::Audio::SFXManager> SFXManager;
    std::shared_ptr<Shell::Audio::BgmManager> BgmManager;

    SinglePlayerContext();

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

    // The player quit from the pause menu.
    Rx::Observable<Rx::Unit> OnQuittedGame() const { return onQuittedGame_.AsObservable(); }
    // The goal was reached: once a game.
    Rx::Observable<Rx::Unit> OnFinishByScore() const { return onFinishByScore_.AsObservable(); }
    // The time ran out, or the continue was declined.
    Rx::Observable<Rx::Unit> OnTimeIsUp() const { return onTimeIsUp_.AsObservable(); }

    // Story tag to look, filled by Initialize.
    const std::map<std::string, std::shared_ptr<Stories::Delivery::SkinView>>& SkinByTag() const { return skinByTag_; }

private:
    struct GameState;

    void WireGame(const Stories::Dtos::Quest& quest);
    void Pause();
    void PlayStoryMusic(const std::string& tag);
    void ShowSkin(const std::string& tag);

    Rx::Subject<Rx::Unit> onQuittedGame_;
    Rx::Subject<Rx::Unit> onFinishByScore_;
    Rx::Subject<Rx::Unit> onTimeIsUp_;
    std::shared_ptr<Stories::Infrastructure::StoryMetrics> storyMetrics_;
    std::shared_ptr<GameState> game_;
    std::map<std::string, std::shared_ptr<Stories::Delivery::SkinView>> skinByTag_;

    std::shared_ptr<Game::Delivery::Presentation::SinglePlayerScorePresenter> scorePresenter_;
    std::shared_ptr<Delivery::Presentation::FinishPresenter> finishPresenter_;
    std::shared_ptr<Delivery::Presentation::QuestVideoContinuePresenter> videoContinuePresenter_;
    std::shared_ptr<Delivery::Presentation::QuestFreeContinuePresenter> freeContinuePresenter_;

    std::shared_ptr<Domain::SinglePlayerCore> singlePlayerCore_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame
