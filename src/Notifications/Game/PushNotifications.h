#pragma once

#include <string>

#include "Notifications/Game/PushNotification/Notification.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Services {

// The game's push notifications: the device's push token for the log-in flows, and the notifications the
// player taps, which the matches list opens.
class PushNotifications {
public:
    virtual ~PushNotifications() = default;
    // One text, the device's push token.
    virtual Rx::Observable<std::string> Register() = 0;
    virtual Rx::Observable<Infrastructure::PushNotification::Notification> OnNotificationTapped() = 0;
    // The dashboard can handle tapped notifications from now on.
    virtual void ReadyToProcessNotifications() = 0;
};

}  // namespace Korvane::Tallorin::Services
