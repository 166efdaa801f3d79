#pragma once

#include <memory>
#include <string>

#include "Common/Metagame/LocalNotificationService.h"
#include "Notifications/Domain/INotificationService.h"

namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification {

// The game's local notification on Android, through the Android notification plug-in, on the game's channel
// and with the game's small icon.
class AndroidLocalNotification final : public Metagame::Domain::Services::LocalNotificationService {
public:
    static constexpr const char* ChannelTitle = "KV3 Local Notification Channel";
    static constexpr const char* SmallImage = "ic_stat";

    // Takes the plug-in's manager (plug-in failures reach the caller unchanged).
    AndroidLocalNotification();

    // Logs the delay, builds and checks the notification, removes every shown and pending one, names the
    // channel, then schedules it.
    void Schedule(const std::string& title, const std::string& message, std::chrono::duration<double> delay) override;

private:
    std::shared_ptr<Notifications::Domain::INotificationService> service_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::LocalNotification
