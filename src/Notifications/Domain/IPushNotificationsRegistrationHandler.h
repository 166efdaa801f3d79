#pragma once

#include <string>

#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Notifications::Domain {

// Registers the device for push notifications.
class IPushNotificationsRegistrationHandler {
public:
    virtual ~IPushNotificationsRegistrationHandler() = default;
    // One text, the device's push token.
    virtual Rx::Observable<std::string> Register() = 0;
    virtual Maybe<std::string> PushNotificationToken() = 0;
};

}  // namespace Korvane::Notifications::Domain
