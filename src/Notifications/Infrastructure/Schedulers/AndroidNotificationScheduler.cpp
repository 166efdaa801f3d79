/*
 * Each scheduler operation becomes a call by name on the Java plug-in's manager object. That
 * object is fetched once at construction and used by every instance method, while the only
 * conversions made here are the launch time to milliseconds and the payload to JSON text.
 */
#include "Notifications/Infrastructure/Schedulers/AndroidNotificationScheduler.h"

namespace Korvane::Notifications::Infrastructure::Schedulers {

using Native::Android::JavaText;
using Native::Android::JavaValue;

namespace {

// A null manager is turned into a Java exception here, so construction fails at once and the other
// methods can use plugin_ without checking it.
Native::Android::JavaObjectPtr GetInstance() {
    Native::Android::JavaClass plugin(AndroidNotificationScheduler::PluginClassName);
    auto instance = plugin.CallStatic<Native::Android::JavaObjectPtr>("getInstance");
    if (!instance) throw Native::Android::JavaException("java.lang.NullPointerException", "getInstance returned null");
    return instance;
}

}  // namespace

AndroidNotificationScheduler::AndroidNotificationScheduler() : plugin_(GetInstance()) {}

std::int64_t AndroidNotificationScheduler::LaunchTimeMillis(const Domain::Date& date) {
    // Fractions of a millisecond are dropped: 1.9996 seconds after the epoch gives 1999, not 2000.
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.Value().time_since_epoch()).count();
}

void AndroidNotificationScheduler::SetAndroidChannelId(const std::string& id) {
    plugin_->Call<void>("setChannelId", {id});
}

void AndroidNotificationScheduler::SetAndroidChannelName(const std::string& name) {
    plugin_->Call<void>("setChannelTitle", {name});
}

void AndroidNotificationScheduler::Schedule(const Domain::Notification& notification, const Domain::Date& date) {
    // Select converts only a payload that is present; an absent one stays absent instead of
    // becoming an empty JSON text.
    Maybe<std::string> payload = notification.Payload.Select([](const Json::JsonObject& json) { return json.ToString(); });
    // The arguments are positional, so their order and types must match the plug-in's Java method;
    // a change on one side needs the same change on the other.
    plugin_->Call<void>("scheduleLocalNotification",
                        {LaunchTimeMillis(date), notification.Title, notification.Message, JavaText(notification.Ticker),
                         JavaText(notification.SmallImageName), JavaText(notification.LargeImageName),
                         JavaText(notification.SoundName), JavaText(payload), notification.BadgeNumber});
}

void AndroidNotificationScheduler::CancelAll() {
    plugin_->Call<void>("cancelAllLocalNotifications");
}

void AndroidNotificationScheduler::ClearAll() {
    plugin_->Call<void>("clearLocalNotifications");
}

// This makes the same plug-in call as ClearAll, but it is not part of the scheduler interface and
// is reachable only through the concrete type.
void AndroidNotificationScheduler::Clear() {
    plugin_->Call<void>("clearLocalNotifications");
}

bool AndroidNotificationScheduler::NotificationsEnabled() {
    return plugin_->Call<bool>("areNotificationsEnabled");
}

Maybe<std::string> AndroidNotificationScheduler::GetLaunchPayload() {
    return plugin_->Call<Maybe<std::string>>("getLaunchPayload");
}

Maybe<std::string> AndroidNotificationScheduler::GetNotificationId() {
    return plugin_->Call<Maybe<std::string>>("getNotificationId");
}

}  // namespace Korvane::Notifications::Infrastructure::Schedulers
