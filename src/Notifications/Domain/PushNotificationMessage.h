#pragma once

#include <string>

#include "Notifications/Domain/TextMap.h"
#include "Platform/Maybe.h"

namespace Korvane::Notifications::Domain {

// A received push message.
struct PushNotificationMessage {
    PushNotificationMessage(std::string id, Maybe<TextMap> data, bool notificationWasOpened, Maybe<std::string> error)
        : Id(std::move(id)), Data(std::move(data)), Error(std::move(error)), NotificationWasOpened(notificationWasOpened) {}

    std::string Id;
    Maybe<TextMap> Data;
    Maybe<std::string> Error;
    bool NotificationWasOpened = false;

    // The value of the first of "deeplink", "Deeplink", "deepLink", "DeepLink" that the data holds (absent when
    // that value is); absent without data or without any of the four keys.
    Maybe<std::string> Deeplink() const;

    friend bool operator==(const PushNotificationMessage&, const PushNotificationMessage&) = default;
};

}  // namespace Korvane::Notifications::Domain
