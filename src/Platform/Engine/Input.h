#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

// Keys a device driver reports between frames. A key that went down counts for the next frame only.
class Input {
public:
    // The device's back key (escape on a desktop) went down.
    void PressBack() { backPending_ = true; }
    // True during the frame after the back key went down.
    bool BackKeyDown() const { return backThisFrame_; }
    // One unit per frame on which the back key went down, at the start of that frame.
    Rx::Observable<Rx::Unit> OnBack() const { return onBack_.AsObservable(); }

    // The host's step at the start of a frame.
    void BeginFrame() {
        backThisFrame_ = backPending_;
        backPending_ = false;
        if (backThisFrame_) onBack_.OnNext(Rx::unit);
    }

private:
    bool backPending_ = false;
    bool backThisFrame_ = false;
    Rx::Subject<Rx::Unit> onBack_;
};

}  // namespace Korvane::Engine
