#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// Friend invitations by invite code, and the friends list. HTTP errors pass unchanged, except that an invite
// code refused with 400 ends the acceptance quietly. Cold streams: every subscription sends again.
class FriendsService {
public:
    virtual ~FriendsService() = default;
    // The user's invite code.
    virtual Rx::Observable<std::string> Invite(std::int64_t userId) = 0;
    // One unit once the code's owner is the user's friend; nothing at all for a code refused with 400.
    virtual Rx::Observable<Rx::Unit> Accept(std::int64_t userId, const std::string& inviteCode) = 0;
    // The friends that exist as users, in the order their look-ups answered; possibly none.
    virtual Rx::Observable<std::vector<Dtos::User>> List(std::int64_t userId) = 0;
};

}  // namespace Korvane::Tallorin::Services
