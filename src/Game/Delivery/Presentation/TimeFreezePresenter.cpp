/*
 * Shows a time freeze as the core reports it. A press only sends the request; the frost, the cue
 * and the blocked button wait for the core's frozen event. The frozen flag, shared by the
 * handlers, decides whether a later finish still has anything to undo.
 */
#include "Game/Delivery/Presentation/TimeFreezePresenter.h"

#include "Game/Delivery/Presentation/PowerUpButton.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

TimeFreezePresenter::TimeFreezePresenter(std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                                         std::shared_ptr<Engine::TimerView> timerView,
                                         std::shared_ptr<Engine::SoundEffects> soundEffects, float timeLimit)
    : powerUpsView_(std::move(powerUpsView)),
      timerView_(std::move(timerView)),
      soundEffects_(std::move(soundEffects)),
      timeLimit_(timeLimit) {}

// Most handlers hold shared pointers, but the time-up handler captures this, so its subscription
// must be disposed before the presenter is destroyed.
std::vector<Rx::Disposable> TimeFreezePresenter::DoSubscriptions(const Domain::Core& core) {
    auto state = state_;
    auto powerUps = powerUpsView_;
    auto timer = timerView_;
    auto sounds = soundEffects_;
    // The state outlives a round's subscriptions, so the flag is lowered here; a finish that comes
    // before any freeze is then ignored.
    state->frozen = false;
    return {
        PowerUpButton::Presses(*powerUps, PowerUpButton::PowerUp::TimeFreeze).Subscribe(core.FreezeTime()),
        core.OnTimeFrozen().Subscribe(
            [state, powerUps, sounds, timer] { Start(*state, *powerUps, sounds.get(), *timer); }),
        core.OnTimeFreezeCooldown().Subscribe([powerUps, limit = timeLimit_](float elapsed) {
            powerUps->UpdateTimeFreezeCooldown(PowerUpButton::Fill(elapsed, limit));
        }),
        core.OnTimeIsUp().Subscribe([this] { Reset(); }),
        core.OnTimeFreezeFinished().Subscribe(
            [state, powerUps, sounds, timer] { Finish(*state, *powerUps, sounds.get(), *timer); }),
    };
}

void TimeFreezePresenter::Reset() {
    // Lowering the flag makes a finish that arrives after time is up return early, so it neither
    // plays the end cue nor resumes the warning sound.
    state_->frozen = false;
    powerUpsView_->ActivateTimeFreezeInput();
    timerView_->HideTimeFreeze();
}

void TimeFreezePresenter::Start(State& state, Engine::PowerUpsView& powerUps, Engine::SoundEffects* sounds,
                                Engine::TimerView& timer) {
    state.frozen = true;
    powerUps.DeactivateTimeFreezeInput();
    if (sounds) {
        sounds->PlayPowerupSfx(sounds->TimeFreezeActivateClip);
        // Only a warning sound that is playing gets paused and remembered, so the finish does not
        // start one that had not begun.
        if (sounds->IsCountdownPlaying()) {
            state.wasCountdownStarted = true;
            sounds->PauseCountdown();
        }
    }
    timer.ShowTimeFreeze();
}

void TimeFreezePresenter::Finish(State& state, Engine::PowerUpsView& powerUps, Engine::SoundEffects* sounds,
                                 Engine::TimerView& timer) {
    // A freeze followed by two finishes runs the steps below once: the first lowers the flag and
    // the second stops here.
    if (!state.frozen) return;
    state.frozen = false;
    powerUps.ActivateTimeFreezeInput();
    if (sounds) {
        sounds->PlayPowerupSfx(sounds->TimeFreezeDeactivateClip);
        // Resumes only a sound that a freeze paused, and leaves it alone if it is playing again
        // already.
        if (state.wasCountdownStarted && !sounds->IsCountdownPlaying()) sounds->ResumeCountdown();
    }
    timer.HideTimeFreeze();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
