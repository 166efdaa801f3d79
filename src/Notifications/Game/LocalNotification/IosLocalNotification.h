#pragma once

#include <memory>

#include "Notifications/Game/LocalNotification/InProcessLocalNotification.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The game's local notification on iOS. There is no platform scheduler: the notification lives only inside the
// running process. Each request is logged with its delay.
class IosLocalNotification final : public InProcessLocalNotification {
public:
    IosLocalNotification()
        : InProcessLocalNotification(GetNotificationsScheduler(), "Scheduling IOS Local Notification in ") {}

    static std::shared_ptr<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler>
    GetNotificationsScheduler() {
        return std::make_shared<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler>();
    }
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
