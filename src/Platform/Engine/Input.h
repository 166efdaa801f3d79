#pragma once

#include <bitset>
#include <cstddef>

#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

// The keys the game asks about. The device's back key is escape on a desktop.
enum class KeyCode { Escape, Space };

// Keys a device driver reports between frames. A key that went down counts for the next frame only.
class Input {
public:
    // The key went down.
    void PressKey(KeyCode key) { pending_.set(Index(key)); }
    // True during the frame after the key went down.
    bool GetKeyDown(KeyCode key) const { return thisFrame_.test(Index(key)); }

    // The device's back key (escape on a desktop) went down.
    void PressBack() { PressKey(KeyCode::Escape); }
    // True during the frame after the back key went down.
    bool BackKeyDown() const { return GetKeyDown(KeyCode::Escape); }
    // One unit per frame on which the back key went down, at the start of that frame.
    Rx::Observable<Rx::Unit> OnBack() const { return onBack_.AsObservable(); }

    // The host's step at the start of a frame.
    void BeginFrame() {
        thisFrame_ = pending_;
        pending_.reset();
        if (BackKeyDown()) onBack_.OnNext(Rx::unit);
    }

private:
    static constexpr std::size_t KeyCount = 2;
    static constexpr std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

    std::bitset<KeyCount> pending_;
    std::bitset<KeyCount> thisFrame_;
    Rx::Subject<Rx::Unit> onBack_;
};

}  // namespace Korvane::Engine
