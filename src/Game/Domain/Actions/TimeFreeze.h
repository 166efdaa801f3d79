#pragma once

#include <memory>

#include "Game/Domain/Actions/Timer.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Game::Domain::Actions {

// The time-freeze power-up: holds the round clock for `timeLimit` seconds of game time from each use, while game
// time and the other power-ups go on. The end of the first of overlapping uses already releases the clock.
class TimeFreeze {
public:
    TimeFreeze(Rx::Observable<Rx::Unit> freeze, Rx::Observable<float> timeline, float timeLimit,
               std::shared_ptr<Timer> timer);
    ~TimeFreeze();
    TimeFreeze(const TimeFreeze&) = delete;
    TimeFreeze& operator=(const TimeFreeze&) = delete;

    // Shared: each use's whole countdown run, final value included.
    const Rx::Observable<float>& OnCooldown() const { return onCooldown_; }
    // Shared: a unit each time the game time since the latest use passes another `timeLimit` seconds.
    const Rx::Observable<Rx::Unit>& OnFinish() const { return onFinish_; }

private:
    Rx::Observable<float> onCooldown_;
    Rx::Observable<Rx::Unit> onFinish_;
    // Holding and releasing the clock must happen whoever listens.
    Rx::CompositeDisposable own_;
};

}  // namespace Korvane::Tallorin::Game::Domain::Actions
