#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Takes the push message that opened the application, if any.
class ConsumeNotification final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    Maybe<Domain::PushNotificationMessage> Execute() const { return Service().ConsumeNotification(); }
};

}  // namespace Korvane::Notifications::Actions
