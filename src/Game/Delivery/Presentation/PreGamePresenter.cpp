/*
 * Runs the countdown before play on the given timeline. A start value shows the view, each fall of
 * the whole-second count plays a tick, and the end hides the view, plays the end cue and only then
 * reaches the subscribers.
 */
#include "Game/Delivery/Presentation/PreGamePresenter.h"

#include <utility>

#include "Game/Infrastructure/CountDownTimer.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

namespace CountDownTimer = Infrastructure::CountDownTimer;

PreGamePresenter::PreGamePresenter(Rx::Observable<float> timeline, std::shared_ptr<Engine::PreGameView> view,
                                   std::shared_ptr<Engine::SoundEffects> soundEffects) {
    const float seconds = view->CountDownTime;
    own_.Add(startCountDown_.Subscribe([view] { view->Show(); }));
    // The first value only primes the pair, so no tick sounds at the start.
    own_.Add(CountDownTimer::CountDownTime(startCountDown_, timeline, seconds)
                 .Pairwise()
                 .Where([](const std::pair<int, int>& left) { return left.second < left.first; })
                 .Subscribe([sounds = soundEffects](const std::pair<int, int>& left) {
                     // The pair holds the previous and the new count: (3, 2) ticks with 2, while
                     // (2, 2) and a rise such as (1, 3) are filtered out.
                     if (sounds) sounds->PlayInitialCountdown(left.second);
                 }));
    // The side effects sit before Share, so several subscribers still hide the view and play the
    // cue once; without a subscriber neither happens.
    onCountDownFinished_ = CountDownTimer::EmitOnCountdownFinished(timeline, startCountDown_, seconds)
                               .Do([view, sounds = std::move(soundEffects)] {
                                   view->Hide();
                                   if (sounds) sounds->PlayInitialCountdownEnd();
                               })
                               .Share();
}

PreGamePresenter::~PreGamePresenter() {
    own_.Dispose();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
