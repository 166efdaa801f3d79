#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// The device's push token, once registered.
class GetPushNotificationsToken final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    Maybe<std::string> Execute() const { return Service().PushNotificationToken(); }
};

}  // namespace Korvane::Notifications::Actions
