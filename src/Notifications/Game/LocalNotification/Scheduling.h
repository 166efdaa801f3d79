#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/INotificationService.h"
#include "Notifications/Domain/Notification.h"

// The steps the game's local-notification services share.
namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification::Scheduling {

using Delay = std::chrono::duration<double>;

// The line and the delay as a time span ("01:30:00", "1.02:00:00"), on the console and in the in-app log.
void LogDelay(std::string_view line, Delay delay);
// A notification of a title and a message and nothing else; InvalidNotificationData when either is empty.
Notifications::Domain::Notification BuildNotification(const std::string& title, const std::string& message);
// Schedules the notification to launch at the date.
void Schedule(const std::shared_ptr<Notifications::Domain::INotificationService>& service,
              const Notifications::Domain::Notification& notification, const Notifications::Domain::Date& date);

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification::Scheduling
