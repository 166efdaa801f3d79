#pragma once

#include <memory>
#include <string>

#include "Common/Metagame/LocalNotificationService.h"
#include "Notifications/Domain/INotificationService.h"
#include "Notifications/Infrastructure/Schedulers/FakeNotificationScheduler.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The game's local notification over the in-process scheduler, which keeps it inside the running process and
// writes it to the console when it launches.
class InProcessLocalNotification : public Metagame::Domain::Services::LocalNotificationService {
public:
    // Logs the delay after the log line (when there is one), builds and checks the notification, removes every
    // shown and pending one, then schedules it.
    void Schedule(const std::string& title, const std::string& message, std::chrono::duration<double> delay) override;

    const Notifications::Infrastructure::Schedulers::FakeNotificationScheduler& Scheduler() const {
        return *scheduler_;
    }

protected:
    InProcessLocalNotification(
        std::shared_ptr<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler> scheduler,
        std::string logLine);

private:
    std::shared_ptr<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler> scheduler_;
    std::shared_ptr<Notifications::Domain::INotificationService> service_;
    std::string logLine_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
