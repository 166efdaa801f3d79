/*
 * Returns the notification service's stream of received push messages as it is, adding no filter,
 * buffer or subscription of its own.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// The received push messages.
class ListenPushNotificationMessages final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    Rx::Observable<Domain::PushNotificationMessage> Execute() const { return Service().OnMessageReceived(); }
};

}  // namespace Korvane::Notifications::Actions
