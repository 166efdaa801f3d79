#pragma once

#include <string>
#include <vector>

#include "Notifications/Game/PushNotifications.h"
#include "Platform/Engine/Input.h"
#include "Services/Dtos/MatchFetched.h"

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification {

// The editor's push notifications: an empty token, and a tap on every match of the player's turn whenever the
// space key goes down.
class EditorPushNotifications final : public PushNotifications {
public:
    using MatchList = std::vector<Services::Dtos::MatchFetched>;

    // `everyFrame` yields once a frame; the input must outlive the service (it belongs to the engine host).
    EditorPushNotifications(Rx::Observable<float> everyFrame, const Korvane::Engine::Input& input);

    // The empty text, once.
    Rx::Observable<std::string> Register() override;
    // A new stream on each call: on every frame on which the space key went down, one notification (the match's
    // id, no opponent, YourTurn) for each match of the latest list given to Matches in which it is the
    // player's turn, in list order. Nothing comes before a first list was given.
    Rx::Observable<Notification> OnNotificationTapped() override;
    void ReadyToProcessNotifications() override {}
    void SubscribeTappedNotifications() {}

    // Where the editor's match lists are given; only written.
    Rx::Observer<MatchList> Matches() const { return matches_.AsObserver(); }

private:
    Rx::Observable<float> spaceDown_;
    // Keeps the latest list for streams made after it was given.
    Rx::ReplaySubject<MatchList> matches_{1};
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification
