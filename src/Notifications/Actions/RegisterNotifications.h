#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Registers for push notifications: one text, the device's push token.
class RegisterNotifications final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    Rx::Observable<std::string> Execute() const { return Service().Register(); }
};

}  // namespace Korvane::Notifications::Actions
