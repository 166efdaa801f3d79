#pragma once

#include "Game/Domain/Services/AdsDisabler.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The economy's view of the ads-free flag: the round's query, and a fetch that reads the flag again from the
// account (after every authentication, and after the removal of ads was bought).
class AdsDisabler : public Game::Domain::Services::AdsDisabler {
public:
    // One unit once the flag is kept.
    virtual Rx::Observable<Rx::Unit> Fetch() = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
