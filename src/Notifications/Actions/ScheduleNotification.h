/*
 * Passes a notification and its launch date to the notification service; the date is already a
 * fixed point in time, not a delay.
 */
#pragma once

#include "Notifications/Actions/ServiceAction.h"

namespace Korvane::Notifications::Actions {

// Schedules one local notification.
class ScheduleNotification final : public ServiceAction {
public:
    using ServiceAction::ServiceAction;
    void Execute(const Domain::Notification& notification, const Domain::Date& date) const {
        Service().Schedule(notification, date);
    }
};

}  // namespace Korvane::Notifications::Actions
