/*
 * Schedules the game's local notification over an in-process scheduler supplied by the creator.
 * The scheduler is shared between this object and the service built on it, so both work on the
 * same one. Schedule keeps the order build, date, clear, schedule.
 */
#include "Notifications/Game/LocalNotification/InProcessLocalNotification.h"

#include "Notifications/Domain/Date.h"
#include "Notifications/Game/LocalNotification/Scheduling.h"
#include "Notifications/Infrastructure/Services/NotificationService.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The service is built from the member, since the parameter has been moved from by then; this
// relies on scheduler_ being declared before service_.
InProcessLocalNotification::InProcessLocalNotification(
    std::shared_ptr<Notifications::Infrastructure::Schedulers::FakeNotificationScheduler> scheduler,
    std::string logLine)
    : scheduler_(std::move(scheduler)),
      service_(std::make_shared<Notifications::Infrastructure::Services::NotificationService>(scheduler_)),
      logLine_(std::move(logLine)) {}

void InProcessLocalNotification::Schedule(const std::string& title, const std::string& message,
                                          std::chrono::duration<double> delay) {
    // Logging is optional and does not affect what is scheduled.
    if (!logLine_.empty()) Scheduling::LogDelay(logLine_, delay);
    // Built and dated before anything is removed, so that a request that fails leaves the pending notification alone.
    const auto notification = Scheduling::BuildNotification(title, message);
    // A negative delay is not refused for its sign: minus 10 seconds gives a date ten seconds in
    // the past.
    const auto date = Notifications::Domain::Date::FromCustom(delay);
    service_->ClearAndCancelAll();
    Scheduling::Schedule(service_, notification, date);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
