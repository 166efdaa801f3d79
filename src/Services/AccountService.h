#pragma once

#include <map>

#include "Metagame/Domain/Services/Dto/PowerUp.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services {

// The account settings kept on the backend, as far as the game screen reads them: the power-up tutorials.
class AccountService {
public:
    using PowerUp = Metagame::Domain::Services::Dto::PowerUp;

    virtual ~AccountService() = default;
    // One map of the five power-ups to whether their tutorial was seen.
    virtual Rx::Observable<std::map<PowerUp, bool>> FetchPowerupsTutorial() = 0;
    // Records that the power-up's tutorial was seen; nothing comes back to the caller.
    virtual void SeeTutorial(PowerUp powerUp) = 0;
};

}  // namespace Korvane::Tallorin::Services
