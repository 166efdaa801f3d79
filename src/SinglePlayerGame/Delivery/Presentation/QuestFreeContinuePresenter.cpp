/*
 * Turns the continue popup's two buttons into shared streams with their side effects attached, and
 * opens the popup with the current count. The side effects sit before Share, so one click plays
 * one cue or spends one continue however many observers listen. They run only while somebody is
 * subscribed.
 */
#include "SinglePlayerGame/Delivery/Presentation/QuestFreeContinuePresenter.h"

namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation {

QuestFreeContinuePresenter::QuestFreeContinuePresenter(
    std::shared_ptr<Match::Delivery::Engine::ContinueView> view,
    std::shared_ptr<Game::Delivery::Engine::SoundEffects> soundEffects,
    std::shared_ptr<Game::Domain::Services::FreeContinueService> freeContinueService)
    : view_(std::move(view)), freeContinueService_(std::move(freeContinueService)) {
    onCancel_ = view_->OnSurrender()
                    .Do([sounds = std::move(soundEffects)](Rx::Unit) {
                        if (sounds) sounds->PlayBackButton();
                    })
                    .Share();
    // Fire and forget: a spending the backend refused still lets the game go on.
    onContinue_ = view_->OnContinue()
                      .Do([service = freeContinueService_](Rx::Unit) {
                          // The spending starts before observers receive the click, and they do
                          // not wait for its answer.
                          service->Consume().Subscribe([](Rx::Unit) {}, [](const std::exception_ptr&) {});
                      })
                      .Share();
}

void QuestFreeContinuePresenter::Present() {
    view_->Show();
    // Read anew at each opening, so earlier spending can show in the count.
    view_->SetRemainingContinues(freeContinueService_->Amount());
}

}  // namespace Korvane::Tallorin::SinglePlayerGame::Delivery::Presentation
