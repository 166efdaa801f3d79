#pragma once

#include <string>

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/Notification.h"
#include "Platform/Maybe.h"

namespace Korvane::Notifications::Domain {

// Where local notifications are scheduled: the platform's notification manager or an in-process stand-in.
class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    virtual void SetAndroidChannelId(const std::string& id) = 0;
    virtual void SetAndroidChannelName(const std::string& name) = 0;
    virtual void Schedule(const Notification& notification, const Date& date) = 0;
    // Cancels the pending notifications.
    virtual void CancelAll() = 0;
    // Removes the notifications already shown.
    virtual void ClearAll() = 0;
    virtual void ClearBadgeNumber() = 0;
    virtual bool NotificationsEnabled() = 0;
    // The payload of the notification that launched the application; absent when there is none.
    virtual Maybe<std::string> GetLaunchPayload() = 0;
    virtual Maybe<std::string> GetNotificationId() = 0;
};

}  // namespace Korvane::Notifications::Domain
