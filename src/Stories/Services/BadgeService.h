#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Stories::Services {

// The story badges a player has earned, for the profile screens.
class BadgeService {
public:
    virtual ~BadgeService() = default;
    // The badge keys of any player.
    virtual Rx::Observable<std::vector<std::string>> FetchBadges(std::int64_t userId) = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
