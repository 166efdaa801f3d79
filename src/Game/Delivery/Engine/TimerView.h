#pragma once

#include <memory>
#include <string>

#include "Common/Game/SoundEffects.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The round clock: the time left as "m:ss" and as a draining fill, the warning background and countdown sound
// near the end, and the frost overlay of a time freeze.
class TimerView final : public Korvane::Engine::Component {
public:
    static constexpr const char* fadeOutTrigger = "FadeOut";
    static constexpr const char* timeStopTrigger = "TimeStop";
    // Seconds between the frost's fade-out and its parts going.
    static constexpr double TimeFreezeFadeOut = 0.4;

    // Scene settings.
    std::shared_ptr<Ui::Text> Display;
    std::shared_ptr<Engine::SoundEffects> SoundEffects;
    std::shared_ptr<Korvane::Engine::GameObject> OutOfTimeBack;
    std::shared_ptr<Ui::Image> Fill;
    std::shared_ptr<Ui::Animator> TimeFreezeBackground;
    std::shared_ptr<Ui::Animator> TimeFreezeFront;
    std::shared_ptr<Ui::Animator> TimeFreezeArm;
    std::shared_ptr<Ui::Animator> DisplayFreeze;
    std::shared_ptr<Ui::SkeletonGraphic> TimeFreezeArmAnimationIn;
    std::shared_ptr<Ui::SkeletonGraphic> TimeFreezeArmAnimationOut;
    std::shared_ptr<Ui::SkeletonGraphic> TimeFreezeGlass;
    float TimeFreezeArmDelay = 0.0f;
    // Seconds left from which the end is near.
    float TimeFinishingThreshold = 10.0f;

    void Initialize(float timeLimit);
    void ExtendTimeLimit(float time);
    // `time`: the round's elapsed seconds.
    void UpdateTimer(float time);
    void Reset();
    // Pauses (true) or resumes (false) the countdown sound.
    void Pause(bool state);
    void ShowTimeFreeze();
    void HideTimeFreeze();

    float TimeLimit() const { return timeLimit_; }
    bool CountdownTriggered() const { return countdownTriggered_; }

    // Whole minutes, a colon and two-digit seconds of the time, rounded to the millisecond, then cut.
    static std::string FormatTime(double seconds);

private:
    float timeLimit_ = 0.0f;
    bool countdownTriggered_ = false;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
