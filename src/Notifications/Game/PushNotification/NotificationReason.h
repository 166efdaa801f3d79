#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification {

// Why the backend sent a push notification.
enum class NotificationReason {
    NewGame = 0,
    YourTurn = 1,
    YouWin = 2,
    YouLost = 3,
    OpponentRejected = 4,
    GameExpired = 5,
    GameNearlyExpired = 6,
    OpponentResigned = 7,
    Other = 8,
    FriendlyTeamDuelInvitation = 9,
};

namespace NotificationReasonEx {

// The reason of the backend's text, compared exactly; none or an unknown text is Other.
NotificationReason ToNotificationReason(const Maybe<std::string>& text);

}  // namespace NotificationReasonEx
}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification
