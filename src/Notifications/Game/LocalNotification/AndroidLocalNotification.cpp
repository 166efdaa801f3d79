/*
 * Schedules the game's local notification on Android so that a new request replaces whatever is
 * shown or pending. The steps that can refuse a request run first, and the ones that change the
 * device's notifications follow. The service made in the constructor is reused by each call.
 */
#include "Notifications/Game/LocalNotification/AndroidLocalNotification.h"

#include "Notifications/Domain/Date.h"
#include "Notifications/Domain/NotificationBuilder.h"
#include "Notifications/Game/LocalNotification/Scheduling.h"
#include "Notifications/Infrastructure/Schedulers/AndroidNotificationScheduler.h"
#include "Notifications/Infrastructure/Services/NotificationService.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The service gets a scheduler and no push handlers, as this class uses local notifications alone.
AndroidLocalNotification::AndroidLocalNotification()
    : service_(std::make_shared<Notifications::Infrastructure::Services::NotificationService>(
          std::make_shared<Notifications::Infrastructure::Schedulers::AndroidNotificationScheduler>())) {}

void AndroidLocalNotification::Schedule(const std::string& title, const std::string& message,
                                        std::chrono::duration<double> delay) {
    // Logged first, so a request that is then refused, for an empty title for instance, has still
    // been logged.
    Scheduling::LogDelay("Scheduling Android Local Notification in ", delay);
    // Built and dated before anything is removed, so that a request that fails leaves the pending notification alone.
    const auto notification = Notifications::Domain::NotificationBuilder::New()
                                  .WithTitle(title)
                                  .WithMesage(message)
                                  .WithSmallImage(SmallImage)
                                  .Build();
    // The delay counts from this moment: 90 seconds at 12:00:00 gives 12:01:30, however long the
    // clearing below takes.
    const auto date = Notifications::Domain::Date::FromCustom(delay);
    // Has to precede the scheduling call, or it would remove the new notification too.
    service_->ClearAndCancelAll();
    service_->SetAndroidChannelName(ChannelTitle);
    Scheduling::Schedule(service_, notification, date);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
