#pragma once

#include <memory>
#include <string>

#include "Dashboard/MissionUpdater.h"
#include "Dashboard/Missions/CoreMission.h"
#include "Foundation/Utilities/AudioMixerController.h"
#include "Game/Delivery/Engine/GameScreen.h"
#include "Game/Delivery/Presentation/ClassicVideoContinuePresenter.h"
#include "Game/Delivery/Presentation/FreeContinuePresenter.h"
#include "Game/Delivery/Presentation/GameScorePresenter.h"
#include "Game/Domain/Dtos/Board.h"
#include "Game/Domain/MultiplayerCore.h"
#include "Game/Domain/RoundSummary.h"
#include "Game/RoundContext.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Registry/Provider/ServicesProvider.h"

namespace Korvane::Tallorin::Game {

// The match game screen's composition root: it builds the screen's presenters once, and for every match round a
// clock, a round core and its collector, the round's presenters and the wiring between them. A round ends
// exactly once, by time-up, a declined continue or the pause menu's finish-turn, and then hands on one summary.
class Context final : public RoundContext {
public:
    // Scene settings: the match screen's own views; the others are the round's.
    std::shared_ptr<Delivery::Engine::Score> ScoreView;
    std::shared_ptr<Delivery::Engine::HeaderView> ScoreHeaderView;

    Context();

    // Sets the views from the assembled game screen.
    void TakeViews(const Delivery::Engine::GameScreen& screen);

    void Initialize(const Shell::Registry::ServicesProvider& servicesProvider,
                    std::shared_ptr<Generic::AudioMixerController> audioMixerController);
    // Ends the previous round's wiring and wires a new round on the board; the round starts held until its
    // tutorial and countdown are over.
    void StartRound(const Domain::Dtos::Board& board, int currentRound);
    void ShowInterstitial();
    void ShowCountDown();

    // Every finished round's summary.
    Rx::Observable<Domain::RoundSummary> OnRoundFinished() const { return onRoundFinished_.AsObservable(); }
    // Nothing on the game screen emits on it; the match resigns through it.
    Rx::Observable<Rx::Unit> OnMatchResigned() const { return onMatchResigned_.AsObservable(); }

private:
    struct Services;
    struct RoundState;

    void WireRound();

    Rx::Subject<Domain::RoundSummary> onRoundFinished_;
    Rx::Subject<Rx::Unit> onMatchResigned_;
    std::shared_ptr<Services> services_;
    std::shared_ptr<RoundState> round_;

    std::shared_ptr<Delivery::Presentation::GameScorePresenter> gameScorePresenter_;
    std::shared_ptr<Delivery::Presentation::ClassicVideoContinuePresenter> classicVideoContinuePresenter_;
    std::shared_ptr<Delivery::Presentation::FreeContinuePresenter> freeContinuePresenter_;

    std::shared_ptr<Domain::MultiplayerCore> multiplayerCore_;
    std::shared_ptr<Dashboard::Missions::CoreMission> coreMission_;
    std::shared_ptr<Dashboard::MissionUpdater> missionUpdater_;
};

}  // namespace Korvane::Tallorin::Game
