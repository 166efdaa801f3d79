/*
 * Drives EditorPushNotifications through a host's frames and checks what its streams yield. Match
 * lists go in through Matches(), the space key is the trigger, and taps come out of
 * OnNotificationTapped() into a Recorder. The push object is built on the host's timeline and
 * input, so a key press has its effect when the next frame runs. A separate table test checks how
 * the backend's text becomes a NotificationReason.
 */
#include <gtest/gtest.h>

#include "Notifications/Game/PushNotification/EditorPushNotifications.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Tallorin::Services::Infrastructure::PushNotification {
namespace {

using Services::Dtos::MatchFetched;

MatchFetched Match(std::int64_t id, bool playersTurn) {
    return MatchFetched({.Id = id, .GameStatus = "ACTIVE", .PlayersTurn = playersTurn});
}

class EditorPushNotificationsTest : public ::testing::Test {
protected:
    // The key is pressed before the frame runs, so that this frame sees it go down.
    void Frame(bool spaceDown = false) {
        if (spaceDown) host.Input().PressKey(Korvane::Engine::KeyCode::Space);
        host.RunFrame(0.016f);
    }

    Korvane::Engine::Host host;
    // Takes references from host, so it must stay declared after it: members are built in order of
    // declaration and destroyed in reverse.
    EditorPushNotifications push{host.Timeline(), host.Input()};
};

TEST_F(EditorPushNotificationsTest, RegistrationYieldsOneEmptyToken) {
    Korvane::Testing::Recorder<std::string> token(push.Register());
    EXPECT_EQ(token.Values(), std::vector<std::string>{""});
    EXPECT_EQ(token.Completions(), 1);
}

TEST_F(EditorPushNotificationsTest, TheSpaceKeyTapsEveryMatchOfThePlayersTurnOfTheLatestListOnly) {
    Korvane::Testing::Recorder<Notification> tapped(push.OnNotificationTapped());
    Frame(true);
    Frame();
    EXPECT_TRUE(tapped.Values().empty()) << "silent until a list was given";

    push.Matches().OnNext({Match(7, true), Match(8, false), Match(9, true)});
    Frame();
    EXPECT_TRUE(tapped.Values().empty()) << "silent until the space key goes down";
    Frame(true);
    // Match 8 is left out because it is not the player's turn, and the taps keep the order of the
    // list.
    const std::vector<Notification> turns{{7, 0, NotificationReason::YourTurn}, {9, 0, NotificationReason::YourTurn}};
    EXPECT_EQ(tapped.Values(), turns);

    // This list replaces the first one: the press after it taps nothing, where a merged list would
    // tap 7 and 9 again. The list with match 3 then adds exactly one tap.
    push.Matches().OnNext({Match(8, false)});
    Frame(true);
    push.Matches().OnNext({Match(3, true)});
    Frame(true);
    auto expected = turns;
    expected.push_back({3, 0, NotificationReason::YourTurn});
    EXPECT_EQ(tapped.Values(), expected);

    // A stream made after the list was given taps it too.
    Korvane::Testing::Recorder<Notification> later(push.OnNotificationTapped());
    // The later stream holds a single tap of match 3, as the taps made before it was subscribed
    // are not replayed.
    Frame(true);
    EXPECT_EQ(later.Values(), (std::vector<Notification>{{3, 0, NotificationReason::YourTurn}}));
}

TEST(NotificationReasonTest, TheBackendsTextsAreReadExactlyAndAnythingElseIsOther) {
    // The comparison is exact: lower case or a trailing space is enough to fall through to Other,
    // just as an absent text does.
    const std::pair<Maybe<std::string>, NotificationReason> cases[] = {
        {std::string("NEW_GAME"), NotificationReason::NewGame},
        {std::string("USER_PLAYED_02"), NotificationReason::YourTurn},
        {std::string("YOU_WIN"), NotificationReason::YouWin},
        {std::string("YOU_LOST"), NotificationReason::YouLost},
        {std::string("USER_REJECT"), NotificationReason::OpponentRejected},
        {std::string("GAME_EXPIRED"), NotificationReason::GameExpired},
        {std::string("GAME_NEARLY_TO_EXPIRE"), NotificationReason::GameNearlyExpired},
        {std::string("USER_RESIGN"), NotificationReason::OpponentResigned},
        {std::string("FRIENDLY_TEAM_DUEL_INVITATION"), NotificationReason::FriendlyTeamDuelInvitation},
        {std::string("user_played_02"), NotificationReason::Other},
        {std::string("USER_PLAYED_02 "), NotificationReason::Other},
        {std::string(), NotificationReason::Other},
        {{}, NotificationReason::Other},
    };
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(text.Or(std::string("(none)")));
        EXPECT_EQ(NotificationReasonEx::ToNotificationReason(text), reason);
        EXPECT_EQ((Notification{1, 2, reason}.IsFriendlyTeamDuel()),
                  reason == NotificationReason::FriendlyTeamDuelInvitation);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure::PushNotification
