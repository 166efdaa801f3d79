#pragma once

#include <chrono>
#include <string>

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The game's one local notification at a time: each request replaces whatever was shown or pending.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    // The notification launches after the delay. A title or message that is empty fails with
    // InvalidNotificationData and leaves the pending notification as it was.
    virtual void Schedule(const std::string& title, const std::string& message,
                          std::chrono::duration<double> delay) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
