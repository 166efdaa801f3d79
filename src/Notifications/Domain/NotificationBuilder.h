#pragma once

#include <cstdint>
#include <string>

#include "Notifications/Domain/Notification.h"

namespace Korvane::Notifications::Domain {

// Builds a notification field by field; the badge number starts at 1, everything else unset.
class NotificationBuilder {
public:
    static NotificationBuilder New() { return NotificationBuilder(); }

    NotificationBuilder& WithTitle(std::string title);
    NotificationBuilder& WithMesage(std::string message);
    NotificationBuilder& WithBadgeNumber(std::int32_t badgeNumber);
    NotificationBuilder& WithTicker(std::string ticker);
    NotificationBuilder& WithSmallImage(std::string smallImageName);
    NotificationBuilder& WithLargeImage(std::string largeImageName);
    NotificationBuilder& WithSound(std::string soundName);
    NotificationBuilder& WithPayload(Json::JsonObject payload);

    // InvalidNotificationData when the title, then the message, is unset or empty.
    Notification Build() const;

private:
    Maybe<std::string> title_;
    Maybe<std::string> message_;
    std::int32_t badgeNumber_ = 1;
    Maybe<std::string> ticker_;
    Maybe<std::string> smallImageName_;
    Maybe<std::string> largeImageName_;
    Maybe<std::string> soundName_;
    Maybe<Json::JsonObject> payload_;
};

}  // namespace Korvane::Notifications::Domain
