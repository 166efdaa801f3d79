#pragma once

#include <string>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Friends {

// Turns an invite code into a link to share.
class FriendLinkService {
public:
    virtual ~FriendLinkService() = default;
    // One absolute link; never fails.
    virtual Rx::Observable<std::string> GetFriendInviteLink(const std::string& inviteCode) = 0;
};

}  // namespace Korvane::Tallorin::Services::Friends
