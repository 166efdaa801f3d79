/*
 * Turns elapsed time into the clock's text, fill and end warning, and runs the time-freeze
 * overlay. Initialize sets the limit, ExtendTimeLimit adds to it, and UpdateTimer works out the
 * time left from that limit and the time passed in. countdownTriggered_ makes the countdown sound
 * start once until Initialize or Reset clears it, and tells Pause whether there is a sound to
 * resume. Both freeze calls change some parts at once and others after a delay.
 */
#include "Game/Delivery/Engine/TimerView.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

using SceneObjects::SetObjectActive;

std::string TimerView::FormatTime(double seconds) {
    // Rounding first keeps floating-point noise from costing a second: 59.9996 becomes 60000 ms
    // and reads "1:00", while 59.999 reads "0:59".
    const auto milliseconds = std::llround(std::max(seconds, 0.0) * 1000.0);
    const auto whole = milliseconds / 1000;
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void TimerView::Initialize(float timeLimit) {
    timeLimit_ = timeLimit;
    countdownTriggered_ = false;
}

void TimerView::ExtendTimeLimit(float time) {
    timeLimit_ += time;
}

void TimerView::UpdateTimer(float time) {
    const float remaining = timeLimit_ - time;
    SceneObjects::SetText(Display, FormatTime(std::max(remaining, 0.0f)));
    // With a limit of 60 and a threshold of 10 this turns true at 50 elapsed seconds, the
    // threshold itself included.
    const bool nearTheEnd = TimeFinishingThreshold >= remaining;
    if (nearTheEnd) SceneObjects::SetActive(OutOfTimeBack, true);
    if (nearTheEnd && !countdownTriggered_) {
        countdownTriggered_ = true;
        if (SoundEffects) SoundEffects->PlayCountdown();
    }
    // Without a limit there is no time to drain.
    if (Fill) Fill->SetFillAmount(timeLimit_ > 0.0f ? 1.0f - time / timeLimit_ : 0.0f);
}

// Keeps timeLimit_; a new limit comes from Initialize.
void TimerView::Reset() {
    SceneObjects::SetText(Display, "");
    SceneObjects::SetActive(OutOfTimeBack, false);
    countdownTriggered_ = false;
}

void TimerView::Pause(bool state) {
    if (!SoundEffects) return;
    if (state && SoundEffects->IsCountdownPlaying()) SoundEffects->PauseCountdown();
    if (!state && countdownTriggered_) SoundEffects->ResumeCountdown();
}

void TimerView::ShowTimeFreeze() {
    SetObjectActive(TimeFreezeArm, true);
    SceneObjects::RestartOnce(TimeFreezeArmAnimationIn);
    SceneObjects::RestartOnce(TimeFreezeArmAnimationOut);
    SetObjectActive(TimeFreezeGlass, true);
    SceneObjects::SetEnabled(DisplayFreeze, true);
    if (DisplayFreeze) DisplayFreeze->SetTrigger(timeStopTrigger);
    // The delayed call may outlive the view, so it holds only a weak reference.
    std::weak_ptr<TimerView> weak = WeakFromThis<TimerView>();
    Invoke(TimeFreezeArmDelay, [weak] {
        if (auto self = weak.lock()) {
            SetObjectActive(self->TimeFreezeBackground, true);
            SetObjectActive(self->TimeFreezeFront, true);
        }
    });
}

void TimerView::HideTimeFreeze() {
    if (TimeFreezeBackground) TimeFreezeBackground->SetTrigger(fadeOutTrigger);
    if (TimeFreezeFront) TimeFreezeFront->SetTrigger(fadeOutTrigger);
    SetObjectActive(TimeFreezeArm, false);
    SetObjectActive(TimeFreezeGlass, false);
    SceneObjects::SetEnabled(DisplayFreeze, false);
    std::weak_ptr<TimerView> weak = WeakFromThis<TimerView>();
    // The background and front stay active for these 0.4 seconds so that their fade-out can play.
    Invoke(TimeFreezeFadeOut, [weak] {
        if (auto self = weak.lock()) {
            SetObjectActive(self->TimeFreezeBackground, false);
            SetObjectActive(self->TimeFreezeFront, false);
        }
    });
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
