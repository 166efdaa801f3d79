/*
 * Drives the game screen: opens it with a banner, passes on the ready and time-up signals, and
 * plays the end of a round. A unit pushed into TimeIsUp comes out on OnTimeIsUp and, after the
 * closing steps, on OnReadyToLoad. Those steps run only while OnReadyToLoad has a subscriber.
 */
#include "Game/Delivery/Presentation/GamePresenter.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

GamePresenter::GamePresenter(std::shared_ptr<Korvane::Engine::GameObject> view,
                             std::shared_ptr<Engine::EndRound> endRoundView, std::shared_ptr<BoardView> boardView,
                             std::shared_ptr<Engine::SoundEffects> soundEffects,
                             std::shared_ptr<Tallorin::Services::Infrastructure::AdsServices> adsServices)
    : view_(std::move(view)), boardView_(std::move(boardView)), adsService_(std::move(adsServices)) {
    onReady_ = onReadySubject_.AsObservable();
    onTimeIsUp_ = timeIsUp_.AsObservable().Share();
    // The lambda holds its own pointers and not this, so it never depends on the presenter being
    // alive. Share keeps the steps to one run per time-up, however many listen.
    onReadyToLoad_ = onTimeIsUp_
                         .SelectMany([board = boardView_, sounds = std::move(soundEffects), ads = adsService_,
                                      endRound = std::move(endRoundView)](Rx::Unit) {
                             board->BoardOut();  // not waited for
                             if (sounds) sounds->StopAll();
                             ads->HideBanner();
                             // Only this panel's stream decides when OnReadyToLoad fires.
                             return endRound->ShowTimesUp();
                         })
                         .Share();
}

void GamePresenter::Present() {
    view_->SetActive(true);
    // Whether a banner could be shown changes nothing here.
    adsService_->ShowBanner(BannerSpace).Subscribe([](bool) {}, [](const std::exception_ptr&) {});
}

void GamePresenter::Close() {
    boardView_->StopCoroutines();
    view_->SetActive(false);
}

void GamePresenter::Ready() {
    onReadySubject_.OnNext(Rx::unit);
}

void GamePresenter::ShowBoard() {
    boardView_->ShowBoard();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
