#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The home tab's events that lead off the dashboard.
class HomePresenter {
public:
    virtual ~HomePresenter() = default;
    // After every log-out.
    virtual Rx::Observable<Rx::Unit> OnLoggedOut() const = 0;
    // The new-game button.
    virtual Rx::Observable<Rx::Unit> OnNewGame() const = 0;
    // The stories button.
    virtual Rx::Observable<Rx::Unit> OnNewSinglePlayerGame() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
