/*
 * Interface for incoming push messages, with two ways to get them: a stream to subscribe to, and a
 * single message to take, which may be absent.
 */
#pragma once

#include "Notifications/Domain/PushNotificationMessage.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Notifications::Domain {

// Delivers received push messages.
class IPushNotificationsMessageReceiverHandler {
public:
    virtual ~IPushNotificationsMessageReceiverHandler() = default;
    virtual Rx::Observable<PushNotificationMessage> OnMessageReceived() = 0;
    virtual Maybe<PushNotificationMessage> ConsumeNotification() = 0;
};

}  // namespace Korvane::Notifications::Domain
