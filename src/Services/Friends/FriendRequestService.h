#pragma once

#include <string>

#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services::Friends {

// The invite codes of the invitation links that open the application.
class FriendRequestService {
public:
    virtual ~FriendRequestService() = default;
    // Pushed by the dashboard when it is ready for invitations; from the first value on, links are heard.
    virtual Rx::Observer<Rx::Unit> DashboardReady() const = 0;
    // One invite code per invitation link received while listening.
    virtual Rx::Observable<std::string> OnFriendReceived() const = 0;
};

}  // namespace Korvane::Tallorin::Services::Friends
