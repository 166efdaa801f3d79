#pragma once

#include <utility>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Shell::Registry {

// The frame timeline every feature counts its time on.
class TimeService {
public:
    explicit TimeService(Rx::Observable<float> frames) : timeline_(std::move(frames)) {}

    // One value per engine frame, the frame's duration in seconds; it never ends.
    const Rx::Observable<float>& Timeline() const { return timeline_; }

private:
    Rx::Observable<float> timeline_;
};

}  // namespace Korvane::Tallorin::Shell::Registry
