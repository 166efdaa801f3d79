#pragma once

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services {

// The round tutorials' seen flags of the account, as last received from the backend.
class TutorialService {
public:
    virtual ~TutorialService() = default;

    virtual bool IsGameplayTutorialSeen() const = 0;
    virtual bool IsDoubleBonusTutorialSeen() const = 0;
    virtual bool IsTripleBonusTutorialSeen() const = 0;
    // Each records the flag on the backend: one unit once the backend answered.
    virtual Rx::Observable<Rx::Unit> SetGameplayTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetDoubleBonusTutorialSeen() = 0;
    virtual Rx::Observable<Rx::Unit> SetTripleBonusTutorialSeen() = 0;
};

}  // namespace Korvane::Tallorin::Services
