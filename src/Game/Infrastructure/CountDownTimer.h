#pragma once

#include "Platform/Rx/Rx.h"

// The pre-round countdown over the raw frame timeline (pauses do not hold it).
namespace Korvane::Tallorin::Game::Infrastructure::CountDownTimer {

// The remaining whole seconds (truncated) after each frame while time is left: 2, 1, 0 for three seconds.
Rx::Observable<int> StartCountDown(const Rx::Observable<float>& timeline, float seconds);
// One unit at the frame where the time runs out.
Rx::Observable<Rx::Unit> WaitForTimer(const Rx::Observable<float>& timeline, float seconds);

// Every start signal starts a countdown; several run side by side.
Rx::Observable<int> CountDownTime(const Rx::Subject<Rx::Unit>& startTimer, const Rx::Observable<float>& timeline,
                                  float seconds);
// The end of the first countdown that finishes, once in the stream's life.
Rx::Observable<Rx::Unit> EmitOnCountdownFinished(const Rx::Observable<float>& timeline,
                                                 const Rx::Subject<Rx::Unit>& startTimer, float seconds);

}  // namespace Korvane::Tallorin::Game::Infrastructure::CountDownTimer
