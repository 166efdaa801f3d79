#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Dashboard::Domain::Services {

// The dashboard's port to the free-continue counter.
class FreeContinueService {
public:
    virtual ~FreeContinueService() = default;
    // Refreshes the counter from the backend: one unit.
    virtual Rx::Observable<Rx::Unit> Fetch() = 0;
    // Asks the backend to reset the free continues when they are due: one unit.
    virtual Rx::Observable<Rx::Unit> CheckAndResetFreeContinue() = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Domain::Services
