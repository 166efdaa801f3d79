#pragma once

#include <cstdint>

#include "Notifications/Game/PushNotification/NotificationReason.h"

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification {

// A push notification the player tapped: the match it is about, the opponent and why it was sent.
struct Notification {
    std::int64_t GameId = 0;
    std::int64_t OpponentId = 0;
    NotificationReason Reason = NotificationReason::Other;

    bool IsFriendlyTeamDuel() const { return Reason == NotificationReason::FriendlyTeamDuelInvitation; }
    friend bool operator==(const Notification&, const Notification&) = default;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification
