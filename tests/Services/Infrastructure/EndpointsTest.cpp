/*
 * Pins the exact URL that each endpoint class builds from a base address and its arguments. The
 * tests are tables of built and expected strings run through one helper, and nothing is sent over
 * the network. The first tables fix the paths of each service, and the later ones fix how numbers
 * are printed, how text is escaped and how the base is joined. Several calls share one URL because
 * they differ by HTTP method, which these classes do not carry, so a wrong method would go
 * unnoticed here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Matches.h"
#include "Services/Infrastructure/Monolith.h"
#include "Services/Infrastructure/Orvu.h"
#include "Services/Infrastructure/Platform.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

// The three hosts differ, so a path built on the wrong service's base fails the comparison. None
// ends in a slash, because the builders put their own slash in front of the path.
const std::string B = "https://ixtal.test";
const std::string M = "https://monolith.test";
const std::string P = "https://platform.test";

// Both strings are computed while the table is being filled, so every builder in a table has run
// before the first comparison.
struct UrlCase {
    std::string built;
    std::string expected;
};

// EXPECT_EQ does not stop the loop, so one run reports each wrong URL in a table and not just the
// first.
void ExpectUrls(const std::vector<UrlCase>& cases) {
    for (const auto& c : cases) {
        // Failures in the loop all point at the same source line; the trace tells which row was
        // being compared.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.built, c.expected);
    }
}

// The class adds "/api" itself, so the base must not contain it. ShopIAP puts the store name
// before the user id, and a board's language goes in as given: "eu_ES" keeps its underscore
// because that character needs no escaping. Reading the resources and consuming power-ups use one
// URL.
TEST(EndpointsTest, IxtalPathsStandOnItsApiBase) {
    const Ixtal ixtal(B);
    ExpectUrls({
        {ixtal.LoginWithJwt(), B + "/api/authentication/login-with-jwt"},
        {ixtal.LoginWithInstallation(), B + "/api/authentication/login-with-installation"},
        {ixtal.LoginWithFacebook(), B + "/api/authentication/login-with-facebook"},
        {ixtal.LoginWithApple(), B + "/api/authentication/login-with-apple"},
        {ixtal.Login(), B + "/api/authentication/login"},
        {ixtal.CreateUser(), B + "/api/users"},
        {ixtal.ShopTrade(7), B + "/api/shop/trade/user/7"},
        {ixtal.ShopIAP(7, "android"), B + "/api/shop/purchase/android/user/7"},
        {ixtal.ShopIAP(7, "ios"), B + "/api/shop/purchase/ios/user/7"},
        {ixtal.FetchUserResources(7), B + "/api/resources/user/7"},
        {ixtal.ConsumePowerUps(7), B + "/api/resources/user/7"},
        {ixtal.FetchBadges(12), B + "/api/resources/user/12/badges"},
        {ixtal.FetchBoard("es"), B + "/api/board/es"},
        {ixtal.FetchBoard("eu_ES"), B + "/api/board/eu_ES"},
        {ixtal.FetchProducts(), B + "/api/shop/products"},
        {ixtal.UnlockQuest("q-17"), B + "/api/resources/unlock-quest/q-17"},
        {ixtal.PlayTurn(2), B + "/api/match/play-turn/2"},
    });
}

// With one argument GetProfileEndpoint uses the id twice, so 9 gives "/users/9/users/9"; with two,
// the second id names the profile asked for. Linking and unlinking Facebook share a path and
// differ by the query. Creating a match and deleting the finished ones have the same URL, so the
// caller's HTTP method alone tells them apart.
TEST(EndpointsTest, MonolithPathsStandOnItsApiBase) {
    const Monolith monolith(M);
    ExpectUrls({
        {monolith.RoundEndpoint(5, 42, 3), M + "/api/users/5/games/42/rounds/3"},
        {monolith.DeviceEndPoint(5), M + "/api/users/5/devices"},
        {monolith.SearchUserEndpoint(), M + "/api/search"},
        {monolith.FriendsList(5), M + "/api/users/5/favorites"},
        {monolith.UpdateAccountEndPoint(5), M + "/api/users/5"},
        {monolith.UserForgotPassword(), M + "/api/reset-password"},
        {monolith.FacebookLink(4), M + "/api/users/4/link"},
        {monolith.FacebookUnlink(4), M + "/api/users/4/link?network=facebook"},
        {monolith.CheckSocialAccount(4), M + "/api/users/4/check-social-account"},
        {monolith.ToggleFacebookSettings(4), M + "/api/users/4/settings"},
        {monolith.GetProfileEndpoint(9), M + "/api/users/9/users/9"},
        {monolith.GetProfileEndpoint(9, 12), M + "/api/users/9/users/12"},
        {monolith.CreateMatchEndpoint(5), M + "/api/users/5/games"},
        {monolith.DeleteFinishedGames(5), M + "/api/users/5/games"},
        {monolith.DeleteMatchEndpoint(5, 42), M + "/api/users/5/games/42"},
        {monolith.GetMatchEndpoint(5, 42), M + "/api/users/5/games/42"},
    });
}

// The platform is an argument, so one build can check each branch: Android adds
// "?device_type=ios", while the iPhone and the editor get the bare path. The last row compares two
// calls and not a fixed string, since the default follows the platform the tests are built for.
TEST(EndpointsTest, MatchListAsksForTheIosListOnAndroidOnly) {
    using Generic::BuildPlatform;
    const Monolith monolith(M);
    ExpectUrls({
        {monolith.GetMatchesEndpoint(5, BuildPlatform::Android), M + "/api/users/5/games?device_type=ios"},
        {monolith.GetMatchesEndpoint(5, BuildPlatform::IPhonePlayer), M + "/api/users/5/games"},
        {monolith.GetMatchesEndpoint(5, BuildPlatform::Editor), M + "/api/users/5/games"},
        {monolith.GetMatchesEndpoint(5), monolith.GetMatchesEndpoint(5, Generic::kBuildPlatform)},
    });
}

// These classes share the Ixtal host but put their own first segment directly after the base. The
// match paths are not uniform: FetchMatch(42) gives "/matches/match/42", whereas FetchRound(42, 3)
// gives "/matches/42/rounds/3" without the "match" segment. The two avatar calls share a path and
// differ in the size they ask for, 250 or 500 on each side.
TEST(EndpointsTest, MatchesOrvuAndAccountSettingsStandOnTheIxtalBaseWithoutApi) {
    const Matches matches(B);
    const Orvu orvu(B);
    const AccountSettings settings(B);
    ExpectUrls({
        {matches.FindMatch(), B + "/matches/find-match"},
        {matches.CreateGameWithOpponent(), B + "/matches/create-with-opponent"},
        {matches.FetchMatch(42), B + "/matches/match/42"},
        {matches.FetchRound(42, 3), B + "/matches/42/rounds/3"},
        {matches.PlayTurn(2), B + "/matches/match/play-turn/2"},
        {matches.Resign(2), B + "/matches/resign/2"},
        {matches.Reject(1), B + "/matches/reject/1"},
        {matches.DeleteMatch(42), B + "/matches/delete/42"},
        {matches.DeleteFinishedMatches(), B + "/matches/delete-all"},
        {orvu.FetchNextRewardTime(7), B + "/rewards/next-reward-time/user/7"},
        {orvu.GrantReward(7), B + "/rewards/user/7"},
        {orvu.FetchQuests(7), B + "/rewards/user/7/quests"},
        {orvu.FetchNextMissionTime(7), B + "/rewards/missions/next-time/user/7"},
        {orvu.UpdateNextMissionTime(7), B + "/rewards/missions/update-time/user/7"},
        {orvu.CheckNewFreeContinues(), B + "/rewards/free-continue"},
        {settings.FetchAccountSettings(), B + "/account-settings"},
        {settings.UpdateAccountSettings(), B + "/account-settings"},
        {settings.ConsumeFreeContinue(), B + "/account-settings/consume-free-continue"},
        {settings.FetchFacebookAvatar("10157"), B + "/account-settings/fetch-avatar/10157?width=250&height=250"},
        {settings.FetchFacebookAvatarLandscape("10157"),
         B + "/account-settings/fetch-avatar/10157?width=500&height=500"},
    });
}

// Quests and missions are two sets of methods over the same "missions" paths, so a path change has
// to be made in both. The status filter is a single query value: the comma in "ACTIVE,COMPLETED"
// becomes %2C, and the list stays one parameter.
TEST(EndpointsTest, PlatformPathsAreInTheGamesNamespace) {
    const Platform platform(P);
    ExpectUrls({
        {platform.NegotiateToken(3), P + "/games/KTQ/users/3/tokens"},
        {platform.InviteFriend(3), P + "/games/KTQ/users/3/friends/invite"},
        {platform.AcceptFriend(3, "AB12cd"), P + "/games/KTQ/users/3/friends/accept/AB12cd"},
        {platform.ListFriends(3), P + "/games/KTQ/users/3/friends"},
        {platform.CreateQuests(3), P + "/games/KTQ/users/3/missions"},
        {platform.FetchQuests(3), P + "/games/KTQ/users/3/missions"},
        {platform.CompleteQuest(3), P + "/games/KTQ/users/3/missions/updates"},
        {platform.ClaimQuest(3, "quest-1"), P + "/games/KTQ/users/3/missions/quest-1/claim"},
        {platform.CreateMissions(3), P + "/games/KTQ/users/3/missions"},
        {platform.FetchMissions(3, "ACTIVE"), P + "/games/KTQ/users/3/missions?status=ACTIVE"},
        {platform.FetchMissions(3, "ACTIVE,COMPLETED"), P + "/games/KTQ/users/3/missions?status=ACTIVE%2CCOMPLETED"},
        {platform.UpdateMission(3), P + "/games/KTQ/users/3/missions/updates"},
        {platform.ClaimMission(3, "m9"), P + "/games/KTQ/users/3/missions/m9/claim"},
    });
}

// The first id is 2^53 + 1, which a double cannot hold; passing through one would turn the final 3
// into a 2. The others check that a minus sign is kept, that 1234567 gets no digit grouping, and
// that the largest 32-bit signed value is written in full.
TEST(EndpointsTest, NumbersAreWrittenInPlainDecimal) {
    const Matches matches(B);
    const Monolith monolith(M);
    ExpectUrls({
        {matches.FetchMatch(9007199254740993), B + "/matches/match/9007199254740993"},
        {matches.FetchRound(-4, -1), B + "/matches/-4/rounds/-1"},
        {monolith.RoundEndpoint(0, 1234567, 2147483647), M + "/api/users/0/games/1234567/rounds/2147483647"},
    });
}

// No text argument can leave its own path segment or query value: every byte outside the unreserved
// characters is escaped, and a segment of dots alone is escaped too.
TEST(EndpointsTest, HostileTextArgumentsStayInsideTheirSegment) {
    // One class for each kind of place where text can go: path segments in Ixtal and Platform, a
    // query value in Platform, and a segment followed by a fixed query in AccountSettings.
    const Ixtal ixtal(B);
    const Platform platform(P);
    const AccountSettings settings(B);
    // Dots are unreserved, so "../../users" becomes "..%2F..%2Fusers": with its slashes escaped it
    // is one segment, and the dots can stay. Alone, ".." would still mean the parent folder, hence
    // %2E%2E. Text is escaped byte by byte in UTF-8, so a two-byte letter gives two escapes and
    // the euro sign three. In "1?width=9" the question mark becomes %3F, leaving the size query as
    // the URL's own. An empty argument is not refused and leaves a path ending in a slash.
    ExpectUrls({
        {ixtal.FetchBoard("a/b"), B + "/api/board/a%2Fb"},
        {ixtal.FetchBoard("?x=1"), B + "/api/board/%3Fx%3D1"},
        {ixtal.FetchBoard(".."), B + "/api/board/%2E%2E"},
        {ixtal.FetchBoard("."), B + "/api/board/%2E"},
        {ixtal.FetchBoard("es es"), B + "/api/board/es%20es"},
        {ixtal.UnlockQuest("q&x=1"), B + "/api/resources/unlock-quest/q%26x%3D1"},
        {ixtal.UnlockQuest("../../users"), B + "/api/resources/unlock-quest/..%2F..%2Fusers"},
        {ixtal.ShopIAP(7, "ios/../android"), B + "/api/shop/purchase/ios%2F..%2Fandroid/user/7"},
        {platform.AcceptFriend(3, "a/b?c#d"), P + "/games/KTQ/users/3/friends/accept/a%2Fb%3Fc%23d"},
        {platform.ClaimQuest(3, ".."), P + "/games/KTQ/users/3/missions/%2E%2E/claim"},
        {platform.ClaimMission(3, "\xC3\xB1"), P + "/games/KTQ/users/3/missions/%C3%B1/claim"},
        {platform.FetchMissions(3, "A&status=B"), P + "/games/KTQ/users/3/missions?status=A%26status%3DB"},
        {platform.FetchMissions(3, "\xE2\x82\xAC"), P + "/games/KTQ/users/3/missions?status=%E2%82%AC"},
        {settings.FetchFacebookAvatar("1?width=9"),
         B + "/account-settings/fetch-avatar/1%3Fwidth%3D9?width=250&height=250"},
        {settings.FetchFacebookAvatarLandscape("a/b"), B + "/account-settings/fetch-avatar/a%2Fb?width=500&height=500"},
        {ixtal.FetchBoard(""), B + "/api/board/"},
    });
}

// The base is put in front of the path with no checks or clean-up. An empty base gives a path
// without a host, and a base ending in a slash gives a double one, as in "//api/shop/products".
// Whoever configures the address has to leave the final slash off.
TEST(EndpointsTest, BasesAreJoinedAsGiven) {
    ExpectUrls({
        {AccountSettings("").FetchAccountSettings(), "/account-settings"},
        {Orvu("").CheckNewFreeContinues(), "/rewards/free-continue"},
        {Ixtal(B + "/").FetchProducts(), B + "//api/shop/products"},
        {Platform(P + "/").NegotiateToken(1), P + "//games/KTQ/users/1/tokens"},
    });
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
