#pragma once

#include <chrono>
#include <string>

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The local-notification scheduler of the game: one notification of the game is pending at a time.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
    // Replaces every shown and pending notification with this one, due after the delay.
    virtual void Schedule(const std::string& title, const std::string& message,
                          std::chrono::duration<double> delay) = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
