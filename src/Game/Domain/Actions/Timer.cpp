#include "Game/Domain/Actions/Timer.h"

#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

namespace {
// Added to the limit in single precision, as the warning point has always been computed.
constexpr float kWarningOffset = -0.1f;
}  // namespace

Timer::Timer(Rx::Observable<float> timeline, float timeLimit) : state_(std::make_shared<State>()) {
    state_->timeLimit = timeLimit;
    auto state = state_;
    gameTimeline_ = timeline.TakeWhile([state](float) { return !state->completed; })
                        .Where([state](float) { return !state->gameTimePaused; })
                        .Share();
    onTimerUpdated_ = Generic::PlindraxLanguage::ObservableExtensions::Sum(
                          gameTimeline_.Where([state](float) { return !state->timerPaused; }))
                          .TakeWhile([state](float) { return !state->completed; })
                          .Share();
    // Both thresholds read the limit as each elapsed value arrives, so an extension moves them at once. The
    // first observer of the elapsed time hears a value first: when one frame crosses both points and time-up
    // is heard first, the clock has ended and the warning never comes.
    onBeforeTimeIsUp_ =
        onTimerUpdated_.Where([state](float elapsed) { return elapsed >= state->timeLimit + kWarningOffset; })
            .Take(1)
            .Where([state](float) { return !state->completed; })
            .AsUnit()
            .Share();
    onTimeIsUp_ = onTimerUpdated_.Where([state](float elapsed) { return elapsed >= state->timeLimit; })
                      .Take(1)
                      .Where([state](float) { return !state->completed; })
                      .Do([state](float) { state->completed = true; })
                      .AsUnit()
                      .Share();
}

void Timer::PauseTimer() {
    state_->timerPaused = true;
}

void Timer::UnpauseTimer() {
    state_->timerPaused = false;
}

void Timer::PauseGameTime() {
    state_->gameTimePaused = true;
}

void Timer::UnpauseGameTime() {
    state_->gameTimePaused = false;
}

void Timer::Stop() {
    state_->completed = true;
}

void Timer::ExtendTime(float extension) {
    state_->timeLimit += extension;
}

}  // namespace Korvane::Tallorin::Game::Domain::Actions
