#pragma once

#include <memory>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/PreGameView.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The countdown before a round's clock starts, on the raw frame timeline, with a tick cue at every whole
// second and the end cue. One presenter serves one round.
class PreGamePresenter {
public:
    PreGamePresenter(Rx::Observable<float> timeline, std::shared_ptr<Engine::PreGameView> view,
                     std::shared_ptr<Engine::SoundEffects> soundEffects);
    ~PreGamePresenter();
    PreGamePresenter(const PreGamePresenter&) = delete;
    PreGamePresenter& operator=(const PreGamePresenter&) = delete;

    // Each value shows the pre-round view and starts a countdown of the view's CountDownTime.
    Rx::Observer<Rx::Unit> StartCountDown() const { return startCountDown_.AsObserver(); }
    // Shared: the end of the first countdown, once the view is hidden and the end cue played; then completion.
    const Rx::Observable<Rx::Unit>& OnCountDownFinished() const { return onCountDownFinished_; }

private:
    Rx::Subject<Rx::Unit> startCountDown_;
    Rx::Observable<Rx::Unit> onCountDownFinished_;
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
