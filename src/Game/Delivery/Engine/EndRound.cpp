/*
 * Shows the time's-up panel for a set time and reports its end as a stream that the caller can
 * build on.
 */
#include "Game/Delivery/Engine/EndRound.h"

#include <cstdint>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

Rx::Observable<Rx::Unit> EndRound::ShowTimesUp() {
    std::weak_ptr<EndRound> weak = WeakFromThis<EndRound>();
    return Rx::Observable<Rx::Unit>::Defer([weak] {
        auto self = weak.lock();
        // A subscription that comes after the panel is gone completes at once, without a unit.
        if (!self || self->IsDestroyed()) return Rx::Observable<Rx::Unit>::Empty();
        self->Object().SetActive(true);
        // Cut short, without a value, when the panel goes first.
        return Rx::Observable<std::int64_t>::Timer(self->Duration, self->Host().Scheduler())
            .TakeUntil(self->OnDestroyAsObservable())
            .Select([weak](std::int64_t) {
                // Hidden before the unit is passed on, so subscribers find the panel already off.
                if (auto panel = weak.lock()) panel->Object().SetActive(false);
                return Rx::unit;
            });
    });
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
