#pragma once

#include "Platform/Rx/Rx.h"

// The two ways the power-ups measure their durations on game time.
namespace Korvane::Tallorin::Game::Domain::Actions::Countdown {

// A countdown run: 0 at once, then the elapsed time while below `seconds`, then `seconds` itself, then the end.
Rx::Observable<float> Run(const Rx::Observable<float>& timeline, float seconds);

// One unit at the end of a countdown run.
Rx::Observable<Rx::Unit> End(const Rx::Observable<float>& timeline, float seconds);

// For each element of `uses`, a countdown run; runs of overlapping uses go on side by side.
Rx::Observable<float> RunPerUse(const Rx::Observable<Rx::Unit>& uses, const Rx::Observable<float>& timeline,
                                float seconds);

// For each element of `uses`, the end of its countdown run.
Rx::Observable<Rx::Unit> EndPerUse(const Rx::Observable<Rx::Unit>& uses, const Rx::Observable<float>& timeline,
                                   float seconds);

}  // namespace Korvane::Tallorin::Game::Domain::Actions::Countdown
