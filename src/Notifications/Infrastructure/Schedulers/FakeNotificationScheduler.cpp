/*
 * Notifications are kept in a map ordered by id, and each one gets a timed routine that prints its
 * title and message. The routine never touches the map: whether a record counts as pending or
 * launched is worked out from its date against the current time on every query or removal. A
 * launched record therefore stays until ClearAll removes it.
 */
#include "Notifications/Infrastructure/Schedulers/FakeNotificationScheduler.h"

#include <ctime>

#include <fmt/format.h>

#include "Foundation/Logging/Console.h"
#include "Notifications/Infrastructure/Coroutiner.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {

namespace Console = Generic::Logger::Console;
using Domain::ScheduledNotification;

namespace {

// The launch time in the device's local time, as "MM/dd/yyyy HH:mm:ss".
std::string LocalText(Domain::Clock::TimePoint when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The formatted text takes 19 characters and a terminator for a four-digit year, which fits
    // the buffer.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
    return text;
}

// Copies the records that pass the test, so later scheduling or clearing does not change a list
// already returned. The map's ordering gives the ascending ids.
template <class Keep>
std::vector<ScheduledNotification> Snapshot(const std::map<std::int32_t, ScheduledNotification>& notifications,
                                            Keep keep) {
    std::vector<ScheduledNotification> kept;
    for (const auto& [id, notification] : notifications) {
        if (keep(notification)) kept.push_back(notification);
    }
    return kept;
}

}  // namespace

void FakeNotificationScheduler::SetAndroidChannelId(const std::string& id) {
    Console::Log("Android channel id set to " + id);
}

void FakeNotificationScheduler::SetAndroidChannelName(const std::string& name) {
    Console::Log("Android name set to " + name);
}

void FakeNotificationScheduler::Schedule(const Domain::Notification& notification, const Domain::Date& date) {
    Console::Log(fmt::format("Schedule message: {0} - Date: {1}", notification.Message, LocalText(date.Value())));
    // The map is sorted, so its last key is the largest: kept ids 1, 2 and 5 give 6. An id can
    // come back once its record is removed, and an emptied map starts again at 1.
    const std::int32_t id = notifications_.empty() ? 1 : notifications_.rbegin()->first + 1;
    notifications_.insert_or_assign(id, ScheduledNotification{id, notification, date});

    // The routine does not look whether its record was removed meanwhile: CancelAll stops every routine instead.
    const double seconds = std::chrono::duration<double>(date.Value() - Domain::Clock::Now()).count();
    // Title and message are captured as copies and the scheduler is not captured, so the routine
    // depends on neither the record nor this object. A past date gives negative seconds, which the
    // Coroutiner treats as no wait.
    Coroutiner::SharedInstance()->RunAfterUnscaled(seconds, [title = notification.Title, message = notification.Message] {
        Console::Log(title);
        Console::Log(message);
    });
}

void FakeNotificationScheduler::CancelAll() {
    Console::Log("Cancel All");
    const auto now = Domain::Clock::Now();
    // The time is read once so that all records are judged against the same instant. A record due
    // exactly now counts as pending here, and ClearAll's strict comparison leaves it alone.
    std::erase_if(notifications_, [now](const auto& entry) { return entry.second.ScheduledTime() >= now; });
    Coroutiner::SharedInstance()->StopAllRoutines();
}

// Routines are left running, since those of pending notifications must still print.
void FakeNotificationScheduler::ClearAll() {
    Console::Log("Clear All");
    const auto now = Domain::Clock::Now();
    std::erase_if(notifications_, [now](const auto& entry) { return entry.second.ScheduledTime() < now; });
}

std::vector<ScheduledNotification> FakeNotificationScheduler::ScheduledNotifications() const {
    const auto now = Domain::Clock::Now();
    return Snapshot(notifications_, [now](const ScheduledNotification& n) { return n.ScheduledTime() >= now; });
}

std::vector<ScheduledNotification> FakeNotificationScheduler::LaunchedNotifications() const {
    const auto now = Domain::Clock::Now();
    return Snapshot(notifications_, [now](const ScheduledNotification& n) { return n.ScheduledTime() < now; });
}

std::vector<ScheduledNotification> FakeNotificationScheduler::AllNotifications() const {
    return Snapshot(notifications_, [](const ScheduledNotification&) { return true; });
}

}  // namespace Korvane::Notifications::Infrastructure::Schedulers
