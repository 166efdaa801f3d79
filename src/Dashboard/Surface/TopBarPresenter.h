#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Surface {

// The dashboard's top bar.
class TopBarPresenter {
public:
    virtual ~TopBarPresenter() = default;
    // The player's own profile.
    virtual Rx::Observable<Rx::Unit> OnHomeProfile() const = 0;
    virtual Rx::Observable<Rx::Unit> OnSettings() const = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Surface
