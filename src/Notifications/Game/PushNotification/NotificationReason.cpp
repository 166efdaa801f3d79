/*
 * The backend's reason text is mapped to the enum by a linear search through a fixed table.
 */
#include "Notifications/Game/PushNotification/NotificationReason.h"

#include <string_view>
#include <utility>

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification::NotificationReasonEx {

NotificationReason ToNotificationReason(const Maybe<std::string>& text) {
    // The names are the backend's wire texts and need not resemble the enumerators:
    // "USER_PLAYED_02" becomes YourTurn. Changing a text here stops that message from being
    // recognised.
    static constexpr std::pair<std::string_view, NotificationReason> Reasons[] = {
        {"NEW_GAME", NotificationReason::NewGame},
        {"USER_PLAYED_02", NotificationReason::YourTurn},
        {"YOU_WIN", NotificationReason::YouWin},
        {"YOU_LOST", NotificationReason::YouLost},
        {"USER_REJECT", NotificationReason::OpponentRejected},
        {"GAME_EXPIRED", NotificationReason::GameExpired},
        {"GAME_NEARLY_TO_EXPIRE", NotificationReason::GameNearlyExpired},
        {"USER_RESIGN", NotificationReason::OpponentResigned},
        {"FRIENDLY_TEAM_DUEL_INVITATION", NotificationReason::FriendlyTeamDuelInvitation},
    };
    // An absent text must be handled before the loop, which dereferences it.
    if (!text) return NotificationReason::Other;
    for (const auto& [name, reason] : Reasons) {
        if (*text == name) return reason;
    }
    // The comparison is case-sensitive, so "new_game" ends up here.
    return NotificationReason::Other;
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification::NotificationReasonEx
