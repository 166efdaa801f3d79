#pragma once

#include <memory>
#include <vector>

#include "Common/Game/SoundEffects.h"
#include "Game/Delivery/Engine/PowerUpsView.h"
#include "Game/Delivery/Engine/TimerView.h"
#include "Game/Domain/Core.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The time-freeze power-up: the frost over the clock, its cues, its cooldown, and the clock's warning sound
// held while the clock is frozen.
class TimeFreezePresenter {
public:
    TimeFreezePresenter(std::shared_ptr<Engine::PowerUpsView> powerUpsView,
                        std::shared_ptr<Engine::TimerView> timerView,
                        std::shared_ptr<Engine::SoundEffects> soundEffects, float timeLimit);

    // Wires the presenter to one round's core; the caller disposes what it returns.
    std::vector<Rx::Disposable> DoSubscriptions(const Domain::Core& core);
    // The round is over: the button comes back and the frost goes, without a cue.
    void Reset();

private:
    struct State {
        // Set when a freeze paused the clock's playing warning sound; never cleared.
        bool wasCountdownStarted = false;
        // From a freeze's start to its end (or a reset): the end shows once per freeze, however often the
        // core repeats it.
        bool frozen = false;
    };

    static void Start(State& state, Engine::PowerUpsView& powerUps, Engine::SoundEffects* sounds,
                      Engine::TimerView& timer);
    static void Finish(State& state, Engine::PowerUpsView& powerUps, Engine::SoundEffects* sounds,
                       Engine::TimerView& timer);

    std::shared_ptr<Engine::PowerUpsView> powerUpsView_;
    std::shared_ptr<Engine::TimerView> timerView_;
    std::shared_ptr<Engine::SoundEffects> soundEffects_;
    float timeLimit_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
