/*
 * Turns the popup's continue and surrender presses into two outcome streams, with one spending
 * attempt behind each continue press. The single bool from Spend feeds both outcomes: true goes to
 * onContinue_, false joins the surrender presses in onCancel_. A failed attempt travels on as a
 * plain false, so the player can press again.
 */
#include "Game/Delivery/Presentation/FreeContinuePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {
namespace {

// True once the backend took one free continue; false when the spending failed (its error goes onto the bus) or
// ended without an answer.
Rx::Observable<bool> Spend(Domain::Services::FreeContinueService& service,
                           const Rx::Observer<std::exception_ptr>& errorBus) {
    // Take(1) caps the answers at one and DefaultIfEmpty turns an empty ending into false, so a
    // finished attempt yields exactly one bool.
    return service.Consume()
        .Take(1)
        .Select([](Rx::Unit) { return true; })
        .DefaultIfEmpty(false)
        .CatchAll([errorBus](const std::exception_ptr& error) {
            errorBus.OnNext(error);
            // An error let through here would end the stream built on the presses, and later
            // presses would do nothing.
            return Rx::Observable<bool>::Return(false);
        });
}

}  // namespace

FreeContinuePresenter::FreeContinuePresenter(std::shared_ptr<Match::Delivery::Engine::ContinueView> view,
                                             std::shared_ptr<Engine::SoundEffects> soundEffects,
                                             std::shared_ptr<Domain::Services::FreeContinueService> freeContinueService,
                                             Rx::Observer<std::exception_ptr> errorBus)
    : view_(std::move(view)), freeContinueService_(std::move(freeContinueService)), errorBus_(std::move(errorBus)) {
    // The continue is granted only once the backend has taken the free continue.
    const auto spent = view_->OnContinue()
                           .SelectMany([service = freeContinueService_, errorBus = errorBus_](Rx::Unit) {
                               return Spend(*service, errorBus);
                           })
                           .Share();
    // Both outcomes filter the one shared result; without Share, each would run Spend itself and a
    // press would spend twice.
    onContinue_ = spent.Where([](bool taken) { return taken; }).AsUnit().Share();
    // The cue sits before the Merge, so it sounds for a surrender press but not for a failed
    // spending.
    onCancel_ = view_->OnSurrender()
                    .Do([sounds = std::move(soundEffects)](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Merge(spent.Where([](bool taken) { return !taken; }).AsUnit())
                    .Share();
}

void FreeContinuePresenter::Present() {
    view_->Show();
    view_->SetRemainingContinues(freeContinueService_->Amount());
}

Rx::Observable<bool> FreeContinuePresenter::UpdateFreeContinues() const {
    return Spend(*freeContinueService_, errorBus_);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
