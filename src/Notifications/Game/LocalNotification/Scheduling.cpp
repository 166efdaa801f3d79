/*
 * These are stateless steps for scheduling a local notification: logging the requested delay,
 * building the notification and handing it to the notification service. None of them removes
 * earlier notifications, so the order of clearing and scheduling is left to the caller.
 */
#include "Notifications/Game/LocalNotification/Scheduling.h"

#include "Foundation/Json/Serializer.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Notifications/Actions/ScheduleNotification.h"
#include "Notifications/Domain/NotificationBuilder.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification::Scheduling {

void LogDelay(std::string_view line, Delay delay) {
    // The two parts are joined without a separator, so the line must bring its own trailing space:
    // "Scheduling IOS Local Notification in " with 5400 seconds ends in "in 01:30:00".
    const std::string text = std::string(line) + Json::FormatTimeSpan(delay);
    Generic::Logger::Console::Log(text);
    Generic::Logger::LogTool::AddLine(text);
}

Notifications::Domain::Notification BuildNotification(const std::string& title, const std::string& message) {
    return Notifications::Domain::NotificationBuilder::New().WithTitle(title).WithMesage(message).Build();
}

void Schedule(const std::shared_ptr<Notifications::Domain::INotificationService>& service,
              const Notifications::Domain::Notification& notification, const Notifications::Domain::Date& date) {
    Notifications::Actions::ScheduleNotification(service).Execute(notification, date);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification::Scheduling
