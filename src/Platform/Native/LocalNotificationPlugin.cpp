/*
 * Plays the Java side of the notification manager: game code reaches it through CallStatic and
 * Call, while tests set the answers and read back the result through the plain setters and
 * getters. CallStatic hands out a single manager object, and Call then dispatches on the method's
 * name. Both groups share the same fields under one mutex. Scheduling only adds to the pending
 * list, which stays as it is until the notifications are cancelled.
 */
#include "Platform/Native/LocalNotificationPlugin.h"

namespace Korvane::Native::Android {

namespace {

// A value that holds no string, javaNull for one, gives an absent text, which stays distinct from
// an empty one.
Maybe<std::string> TextOf(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return {};
}

}  // namespace

// The cast also gives null when the script registered under the class name is of another type.
std::shared_ptr<LocalNotificationPlugin> LocalNotificationPlugin::Device() {
    return std::dynamic_pointer_cast<LocalNotificationPlugin>(JavaVm::Device().Script(ClassName));
}

void LocalNotificationPlugin::SetNotificationsEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

void LocalNotificationPlugin::SetLaunch(Maybe<std::string> notificationId, Maybe<std::string> payload) {
    std::lock_guard lock(mutex_);
    launchId_ = std::move(notificationId);
    launchPayload_ = std::move(payload);
}

std::vector<LocalNotificationPlugin::Scheduled> LocalNotificationPlugin::Pending() const {
    std::lock_guard lock(mutex_);
    return pending_;
}

Maybe<std::string> LocalNotificationPlugin::ChannelId() const {
    std::lock_guard lock(mutex_);
    return channelId_;
}

Maybe<std::string> LocalNotificationPlugin::ChannelTitle() const {
    std::lock_guard lock(mutex_);
    return channelTitle_;
}

JavaValue LocalNotificationPlugin::CallStatic(const std::string& className, const std::string& method,
                                              const std::vector<JavaValue>& arguments) {
    if (method != "getInstance") return JavaClassScript::CallStatic(className, method, arguments);
    ExpectArguments(className, method, arguments, {});
    {
        std::lock_guard lock(mutex_);
        if (instance_) return instance_;
    }
    // The object is made with the mutex released, so two threads can both get here. The second
    // check under the lock keeps the object stored first, and both callers return that one.
    auto made = JavaVm::Device().MakeObject(ClassName);
    std::lock_guard lock(mutex_);
    if (!instance_) instance_ = made;
    return instance_;
}

JavaValue LocalNotificationPlugin::Call(JavaObject& object, const std::string& method,
                                        const std::vector<JavaValue>& arguments) {
    using T = JavaType;
    const std::string& name = object.ClassName();
    // Held for the whole dispatch. The mutex is not recursive, so a branch must not call a member
    // that locks it, such as Pending.
    std::lock_guard lock(mutex_);
    if (method == "setChannelId") {
        ExpectArguments(name, method, arguments, {T::String});
        channelId_ = TextOf(arguments[0]);
        return javaNull;
    }
    if (method == "setChannelTitle") {
        ExpectArguments(name, method, arguments, {T::String});
        channelTitle_ = TextOf(arguments[0]);
        return javaNull;
    }
    if (method == "scheduleLocalNotification") {
        ExpectArguments(name, method, arguments,
                        {T::Long, T::String, T::String, T::String, T::String, T::String, T::String, T::String, T::Int});
        // The argument check above has to come first, since std::get throws on a value of another
        // type. The channel is copied into the entry: with channel "a" set, one notification
        // scheduled, then channel "b" set and another scheduled, the entries keep "a" and "b".
        pending_.push_back({std::get<std::int64_t>(arguments[0]), TextOf(arguments[1]), TextOf(arguments[2]),
                            TextOf(arguments[3]), TextOf(arguments[4]), TextOf(arguments[5]), TextOf(arguments[6]),
                            TextOf(arguments[7]), std::get<std::int32_t>(arguments[8]), channelId_, channelTitle_});
        return javaNull;
    }
    if (method == "cancelAllLocalNotifications") {
        ExpectArguments(name, method, arguments, {});
        pending_.clear();
        return javaNull;
    }
    if (method == "clearLocalNotifications") {
        // Nothing is ever shown on this stand-in, so there is nothing to take off the tray.
        ExpectArguments(name, method, arguments, {});
        return javaNull;
    }
    if (method == "areNotificationsEnabled") {
        ExpectArguments(name, method, arguments, {});
        return enabled_;
    }
    if (method == "getLaunchPayload") {
        ExpectArguments(name, method, arguments, {});
        return JavaText(launchPayload_);
    }
    if (method == "getNotificationId") {
        ExpectArguments(name, method, arguments, {});
        return JavaText(launchId_);
    }
    return JavaClassScript::Call(object, method, arguments);
}

}  // namespace Korvane::Native::Android
