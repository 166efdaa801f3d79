#pragma once

#include <exception>
#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Game/Domain/Services/FreeContinueService.h"
#include "Match/Delivery/Engine/ContinueView.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The free-continue offer of an ads-free player: the popup with the continues left, and the player's answer.
class FreeContinuePresenter {
public:
    FreeContinuePresenter(std::shared_ptr<Match::Delivery::Engine::ContinueView> view,
                          std::shared_ptr<Engine::SoundEffects> soundEffects,
                          std::shared_ptr<Domain::Services::FreeContinueService> freeContinueService,
                          Rx::Observer<std::exception_ptr> errorBus);

    // Opens the popup with the free continues left.
    void Present();
    // Shared: the continue was taken and one free continue was spent on the backend.
    const Rx::Observable<Rx::Unit>& OnContinue() const { return onContinue_; }
    // Shared: the popup's surrender button (after the back-button cue), or a continue that could not be spent;
    // the spending's error goes onto the error bus first.
    const Rx::Observable<Rx::Unit>& OnCancel() const { return onCancel_; }

    // Spends one free continue: true once the backend took it, false when it failed or answered nothing.
    Rx::Observable<bool> UpdateFreeContinues() const;

private:
    std::shared_ptr<Match::Delivery::Engine::ContinueView> view_;
    std::shared_ptr<Domain::Services::FreeContinueService> freeContinueService_;
    Rx::Observer<std::exception_ptr> errorBus_;
    Rx::Observable<Rx::Unit> onCancel_;
    Rx::Observable<Rx::Unit> onContinue_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
