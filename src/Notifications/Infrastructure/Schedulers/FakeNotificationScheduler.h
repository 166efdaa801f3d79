#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Notifications/Domain/INotificationScheduler.h"
#include "Notifications/Domain/ScheduledNotification.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {

// Keeps the notifications inside the running process, by id, and logs each one to the console when its launch
// time comes. Its timed routines run on the shared Coroutiner and wait on the host's unscaled clock.
class FakeNotificationScheduler final : public Domain::INotificationScheduler {
public:
    static constexpr const char* FakePayload = "{ \"message\" : \"This is a fake payload\" }";
    static constexpr const char* FakeNotificationId = "FakeNotificationId";

    void SetAndroidChannelId(const std::string& id) override;
    void SetAndroidChannelName(const std::string& name) override;
    // Keeps the notification under the next id (the largest kept id plus 1, or 1) and starts its routine.
    void Schedule(const Domain::Notification& notification, const Domain::Date& date) override;
    // Removes what launches now or later and stops every routine of the shared Coroutiner.
    void CancelAll() override;
    // Removes what launched before now.
    void ClearAll() override;
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() override { return true; }
    Maybe<std::string> GetLaunchPayload() override { return std::string(FakePayload); }
    Maybe<std::string> GetNotificationId() override { return std::string(FakeNotificationId); }

    // Snapshots, in id order: launching now or later, launched before now, and all.
    std::vector<Domain::ScheduledNotification> ScheduledNotifications() const;
    std::vector<Domain::ScheduledNotification> LaunchedNotifications() const;
    std::vector<Domain::ScheduledNotification> AllNotifications() const;

private:
    std::map<std::int32_t, Domain::ScheduledNotification> notifications_;
};

}  // namespace Korvane::Notifications::Infrastructure::Schedulers
