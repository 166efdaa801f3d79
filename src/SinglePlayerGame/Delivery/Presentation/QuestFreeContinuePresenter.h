#pragma once

#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Match/Delivery/Engine/ContinueView.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

// The free continue of a quest game, for an ads-free player with free continues left.
class QuestFreeContinuePresenter {
public:
    QuestFreeContinuePresenter(std::shared_ptr<Match::Delivery::Engine::ContinueView> view,
                               std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects,
                               std::shared_ptr<Game::Domain::Services::FreeContinueService> freeContinueService);

    // Shared: the surrender button, after the back-button cue.
    const Rx::Observable<Rx::Unit>& OnCancel() const { return onCancel_; }
    // Shared: the continue button; one free continue is spent on the backend on the way, whatever it answers.
    const Rx::Observable<Rx::Unit>& OnContinue() const { return onContinue_; }
    // Opens the popup with the free continues left now.
    void Present();

private:
    std::shared_ptr<Match::Delivery::Engine::ContinueView> view_;
    std::shared_ptr<Game::Domain::Services::FreeContinueService> freeContinueService_;
    Rx::Observable<Rx::Unit> onCancel_;
    Rx::Observable<Rx::Unit> onContinue_;
};

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
