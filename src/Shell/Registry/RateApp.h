#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Shell::Registry {

// The cooldown of the rating prompt.
class RateApp {
public:
    virtual ~RateApp() = default;
    // One unit each time a check finds the cooldown over.
    virtual Rx::Observable<Rx::Unit> OnRateAppReady() = 0;
    virtual void CheckRateUsCooldown() = 0;
    // Opens the application's store page.
    virtual void Show() = 0;
    // Starts the cooldown again.
    virtual void Reset() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Registry
