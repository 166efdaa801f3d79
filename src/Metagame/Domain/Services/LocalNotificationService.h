#pragma once

namespace Korvane::Tallorin::Metagame::Domain::Services {

// The local-notification scheduler. The game screen only hands it on to the daily missions.
class LocalNotificationService {
public:
    virtual ~LocalNotificationService() = default;
};

}  // namespace Korvane::Tallorin::Metagame::Domain::Services
