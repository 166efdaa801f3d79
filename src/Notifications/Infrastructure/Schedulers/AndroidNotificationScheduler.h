#pragma once

#include <cstdint>
#include <string>

#include "Notifications/Domain/INotificationScheduler.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {

// Schedules through the Android local-notification plug-in: the manager object that the plug-in class's static
// getInstance() returns, obtained once at construction. Plug-in failures reach the caller unchanged.
class AndroidNotificationScheduler final : public Domain::INotificationScheduler {
public:
    static constexpr const char* PluginClassName = "com.korvane.localnotifications.LocalNotificationManager";

    AndroidNotificationScheduler();

    void SetAndroidChannelId(const std::string& id) override;
    void SetAndroidChannelName(const std::string& name) override;
    void Schedule(const Domain::Notification& notification, const Domain::Date& date) override;
    void CancelAll() override;
    void ClearAll() override;
    // The plug-in keeps no badge number: nothing is called.
    void ClearBadgeNumber() override {}
    bool NotificationsEnabled() override;
    Maybe<std::string> GetLaunchPayload() override;
    Maybe<std::string> GetNotificationId() override;
    void Clear();

    // The launch time as the plug-in takes it: milliseconds since 1970-01-01 00:00 UTC, truncated toward zero.
    static std::int64_t LaunchTimeMillis(const Domain::Date& date);

private:
    Native::Android::JavaObjectPtr plugin_;
};

}  // namespace Korvane::Notifications::Infrastructure::Schedulers
