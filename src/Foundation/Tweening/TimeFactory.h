#pragma once

#include <utility>

#include "Platform/Rx/Rx.h"

// Frame-time streams made fresh on each call.
namespace Korvane::Utilities::Rx::TimeFactory {

// The running host's frame deltas, one a frame; a new stream on every call.
::Korvane::Rx::Observable<float> Timeline();
// (elapsed, time): (0, time) at once, then the running sum of the frame deltas; it completes at the first
// elapsed value that is not below `time`, which is not emitted. A time of 0 or less emits nothing.
::Korvane::Rx::Observable<std::pair<float, float>> Timer(float time);
// Per frame, (frame delta, sum of all deltas so far).
::Korvane::Rx::Observable<std::pair<float, float>> AccumTimeline();

}  // namespace Korvane::Utilities::Rx::TimeFactory
