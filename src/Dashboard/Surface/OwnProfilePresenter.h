#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The player's own profile, opened from the top bar (the profile screen's presenter as the dashboard holds it).
class OwnProfilePresenter {
public:
    virtual ~OwnProfilePresenter() = default;
    virtual void PresentFromHome() = 0;
    virtual void Hide() = 0;

    // The profile was fetched and shown.
    virtual Rx::Observable<Rx::Unit> OnProfileFetched() const = 0;
    virtual Rx::Observable<Rx::Unit> OnBackToHome() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
