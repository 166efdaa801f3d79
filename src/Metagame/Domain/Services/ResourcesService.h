#pragma once

#include <cstdint>
#include <string>

#include "Common/Metagame/ConsumedPowerUps.h"
#include "Metagame/Domain/Services/Dto/Resources.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The player's balance on the backend. Every stream is cold: each subscription sends the request again.
class ResourcesService {
public:
    virtual ~ResourcesService() = default;
    // Reports spent resources; one unit.
    virtual Rx::Observable<Rx::Unit> ConsumePowerUps(const Dto::ConsumedPowerUps& consumed) = 0;
    virtual Rx::Observable<Rx::Unit> ConsumeResource(const std::string& resourceId, std::int32_t quantity) = 0;
    virtual Rx::Observable<Dto::UserResources> FetchUserResources() = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
