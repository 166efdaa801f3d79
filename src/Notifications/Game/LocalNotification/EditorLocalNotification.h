#pragma once

#include <memory>

#include "Notifications/Game/LocalNotification/InProcessLocalNotification.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The game's local notification in the editor, over the in-process scheduler; requests are not logged.
class EditorLocalNotification final : public InProcessLocalNotification {
public:
    EditorLocalNotification()
        : InProcessLocalNotification(
              std::make_shared<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler>(), "") {}
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
