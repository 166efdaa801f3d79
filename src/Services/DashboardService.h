#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/LegacyProfile.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Services {

// The dashboard's calls on the main backend. Each HTTP error is logged, then becomes UnauthorizedError for 401
// or the operation's own error around it. Cold streams: every subscription sends again.
class DashboardService {
public:
    virtual ~DashboardService() = default;
    // The player's matches in the order received, those of id 0 left out. FetchMatchesError.
    virtual Rx::Observable<std::vector<Dtos::MatchFetched>> FetchMatches(std::int64_t player) = 0;
    // FetchProfileError.
    virtual Rx::Observable<Dtos::LegacyProfile> FetchSelfProfile(std::int64_t player) = 0;
    // Whether others see the player's Facebook name; ToggleFacebookNameError.
    virtual Rx::Observable<Rx::Unit> SetFacebookName(std::int64_t userId, bool show) = 0;
    // Whether others see the player's Facebook picture; ToggleFacebookAvatarError.
    virtual Rx::Observable<Rx::Unit> SetFacebookPicture(std::int64_t userId, bool show) = 0;
};

}  // namespace Korvane::Tallorin::Services
