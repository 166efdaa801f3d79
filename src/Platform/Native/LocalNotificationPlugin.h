#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Maybe.h"
#include "Platform/Native/AndroidBridge.h"

namespace Korvane::Native::Android {

// The device side of the local-notification plug-in: one manager object handed out by its static getInstance(),
// which keeps the channel, the pending notifications and the launch answers a test scripts.
class LocalNotificationPlugin final : public JavaClassScript {
public:
    static constexpr const char* ClassName = "com.korvane.localnotifications.LocalNotificationManager";

    struct Scheduled {
        std::int64_t LaunchTimeMillis = 0;
        Maybe<std::string> Title;
        Maybe<std::string> Message;
        Maybe<std::string> Ticker;
        Maybe<std::string> SmallImageName;
        Maybe<std::string> LargeImageName;
        Maybe<std::string> SoundName;
        Maybe<std::string> Payload;
        std::int32_t BadgeNumber = 0;
        // The channel the notification was posted on.
        Maybe<std::string> ChannelId;
        Maybe<std::string> ChannelTitle;
        friend bool operator==(const Scheduled&, const Scheduled&) = default;
    };

    // The plug-in defined on the device's Java side, or null when it was taken away.
    static std::shared_ptr<LocalNotificationPlugin> Device();

    // ---- what the device answers ------------------------------------------------------------------------
    void SetNotificationsEnabled(bool enabled);
    // The notification that launched the application: its id and payload text (null when absent).
    void SetLaunch(Maybe<std::string> notificationId, Maybe<std::string> payload);

    // ---- what it was asked ------------------------------------------------------------------------------
    std::vector<Scheduled> Pending() const;
    Maybe<std::string> ChannelId() const;
    Maybe<std::string> ChannelTitle() const;

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& arguments) override;
    JavaValue Call(JavaObject& object, const std::string& method, const std::vector<JavaValue>& arguments) override;

private:
    mutable std::mutex mutex_;
    JavaObjectPtr instance_;
    std::vector<Scheduled> pending_;
    Maybe<std::string> channelId_;
    Maybe<std::string> channelTitle_;
    bool enabled_ = true;
    Maybe<std::string> launchId_;
    Maybe<std::string> launchPayload_;
};

}  // namespace Korvane::Native::Android
