/*
 * Space key presses are turned into simulated notification taps. The key stream, filtered from the
 * frame stream, is combined with the latest match list held in the replay subject, and each press
 * expands into one notification per match whose turn is the player's.
 */
#include "Notifications/Game/PushNotification/EditorPushNotifications.h"

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification {

EditorPushNotifications::EditorPushNotifications(Rx::Observable<float> everyFrame, const Korvane::Engine::Input& input)
    : spaceDown_(
          everyFrame.Where([keys = &input](float) { return keys->GetKeyDown(Korvane::Engine::KeyCode::Space); })) {}

Rx::Observable<std::string> EditorPushNotifications::Register() {
    return Rx::Observable<std::string>::Return(std::string());
}

Rx::Observable<Notification> EditorPushNotifications::OnNotificationTapped() {
    // Key presses drive this stream: a new list only replaces the remembered one and emits nothing
    // by itself. With three matches, the first and third on the player's turn, one press emits two
    // notifications.
    return spaceDown_.WithLatestFrom(matches_.AsObservable(), [](float, const MatchList& matches) { return matches; })
        .SelectMany([](const MatchList& matches) {
            std::vector<Notification> tapped;
            for (const auto& match : matches) {
                if (match.PlayersTurn()) tapped.push_back({match.Id(), 0, NotificationReason::YourTurn});
            }
            return Rx::Observable<Notification>::FromIterable(std::move(tapped));
        });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification
