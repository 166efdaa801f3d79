#pragma once

#include <string>

#include "Notifications/Domain/TextMap.h"

namespace Korvane::Notifications::Domain {

// A local notification that launched the application.
struct ArrivedLocalNotification {
    std::string Id;
    TextMap Payload;
    friend bool operator==(const ArrivedLocalNotification&, const ArrivedLocalNotification&) = default;
};

}  // namespace Korvane::Notifications::Domain
