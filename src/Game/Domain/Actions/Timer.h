#pragma once

#include <memory>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The clock of one round over the frame timeline. Game time is held by menus, popups, the pre-round countdown
// and the continue offer; the round clock runs on game time and is held on its own by a time freeze. Once
// ended (time up or stopped) the clock stays ended: every stream ends at the next frame.
class Timer {
public:
    Timer(Rx::Observable<float> timeline, float timeLimit);

    // Deltas of game time in seconds, one per frame that is not held; what the power-up durations count.
    const Rx::Observable<float>& GameTimeline() const { return gameTimeline_; }
    // Elapsed round time in seconds after each counted frame; the first value is the first counted delta.
    const Rx::Observable<float>& OnTimerUpdated() const { return onTimerUpdated_; }
    // The elapsed time reached the limit; the clock has ended by then.
    const Rx::Observable<Rx::Unit>& OnTimeIsUp() const { return onTimeIsUp_; }
    // The elapsed time reached the limit less 0.1 s; at most once per clock, even if the limit is raised later.
    const Rx::Observable<Rx::Unit>& OnBeforeTimeIsUp() const { return onBeforeTimeIsUp_; }

    void PauseTimer();
    void UnpauseTimer();
    void PauseGameTime();
    void UnpauseGameTime();
    void Stop();
    void ExtendTime(float extension);

private:
    struct State {
        bool timerPaused = false;
        bool gameTimePaused = false;
        bool completed = false;
        float timeLimit = 0;
    };

    std::shared_ptr<State> state_;
    Rx::Observable<float> gameTimeline_;
    Rx::Observable<float> onTimerUpdated_;
    Rx::Observable<Rx::Unit> onBeforeTimeIsUp_;
    Rx::Observable<Rx::Unit> onTimeIsUp_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
