#pragma once

#include "Platform/Rx/Rx.h"

// The three dashboard views the coordinator reads directly.
namespace Korvane::Tallorin::Dashboard::Surface {

// The home screen: its single-player button.
class HomeView {
public:
    virtual ~HomeView() = default;
    virtual Rx::Observable<Rx::Unit> OnSinglePlayer() const = 0;
};

// The popup shown while a new match waits for its opponent: its stories button.
class WaitingForOpponentPopupView {
public:
    virtual ~WaitingForOpponentPopupView() = default;
    virtual Rx::Observable<Rx::Unit> OnStories() const = 0;
};

// The layout fitter that moves the dashboard's top while ads show.
class NoAdsFitter {
public:
    virtual ~NoAdsFitter() = default;
    virtual bool AdsFree() const = 0;
    // Set once, at start-up.
    virtual void SetAdsFree(bool adsFree) = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
