/*
 * Checks the world's rules through its HTTP interface: log-in, who may act on which user, token
 * and session lifetimes, account records, malformed input and settings. Tests set up their state
 * directly in the world and then send calls as a client would, so a failure points to the call
 * under test and not to its preparation. Refusals are often followed by a look at the world
 * itself, to show that nothing was changed. Status codes carry much of the meaning: 401 for a
 * caller not signed in, 403 for one signed in but not allowed, 400 for malformed input.
 */
#include "backend/World/World.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <regex>
#include <string>

#include "Backend/WorldCalls.h"
#include "Platform/Http/Facility.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "backend/World/Accounts.h"
#include "backend/World/Economy.h"
#include "backend/World/Missions.h"

namespace Korvane::Backend {
namespace {

using Json = nlohmann::json;

using WorldTest = WorldCalls;

TEST_F(WorldTest, ALogInAnswerCarriesTheSessionCookieAndTokensInJwtForm) {
    accounts().AddUser({.Email = "ana@example.com", .Password = std::string("secret-9"), .Country = std::string("ES")});
    const auto answer = Send("POST", "/ixtal/api/authentication/login-with-jwt",
                             R"({"email":"ana@example.com","password":"secret-9"})");
    ASSERT_EQ(answer.status, 200);
    const auto cookie = answer.Header("Set-Cookie");
    ASSERT_TRUE(cookie);
    const std::string session = answer.body["session"]["session"];
    // The whole header is compared, so an added or missing attribute fails the test too.
    EXPECT_EQ(*cookie, "qz_session=" + session + "; Path=/; HttpOnly");
    // Only the form is checked: three parts of base64url characters joined by dots. Since
    // regex_match has to cover the whole string, padding or a fourth part would fail.
    const std::regex jwt("[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+");
    EXPECT_TRUE(std::regex_match(answer.body["jwt_token"].get<std::string>(), jwt));
    EXPECT_TRUE(std::regex_match(answer.body["refresh_token"].get<std::string>(), jwt));
    EXPECT_NE(answer.body["jwt_token"], answer.body["refresh_token"]);
    EXPECT_TRUE(std::regex_match(answer.body["session"]["expirationTime"].get<std::string>(),
                                 std::regex("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}")));
    EXPECT_EQ(answer.body["has_pass"], true);
    EXPECT_EQ(answer.body["country"], "ES");
    EXPECT_FALSE(answer.body.contains("language")) << "unknown: the client takes the device's";

    // The same log-in a second time, to show that tokens are made per log-in and not per user.
    const auto again = Send("POST", "/ixtal/api/authentication/login-with-jwt",
                            R"({"email":"ana@example.com","password":"secret-9"})");
    EXPECT_NE(again.body["jwt_token"], answer.body["jwt_token"]) << "every token is new";
}

TEST_F(WorldTest, TheActingUserComesFromTheBearerAndAnotherUsersPathIsRefused) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto bo = accounts().AddUser({.Email = "bo@example.com"});
    const auto signedIn = accounts().SignIn(ana);
    const std::string favoritesOfAna = "/monolith/api/users/" + std::to_string(ana) + "/favorites";
    const std::string favoritesOfBo = "/monolith/api/users/" + std::to_string(bo) + "/favorites";
    EXPECT_EQ(Send("GET", favoritesOfAna, {}, As(signedIn)).status, 200);
    // The bearer and cookie are valid, so the refusal can only come from the user id in the path.
    EXPECT_EQ(Send("GET", favoritesOfBo, {}, As(signedIn)).status, 403);
    EXPECT_EQ(
        Send("PUT", "/monolith/api/users/" + std::to_string(bo), R"({"new_password":"hijacked"})", As(signedIn)).status,
        403);
    // An id that is no number is a malformed path and gets 400, not the 403 of another user's
    // path.
    EXPECT_EQ(Send("GET", "/monolith/api/users/x/favorites", {}, As(signedIn)).status, 400);
    // This user was added without a password, so a hash here would mean that the refused PUT had
    // still written one.
    EXPECT_FALSE(accounts().UserById(bo)->PasswordHash);
}

TEST_F(WorldTest, ASignedInCallNeedsALiveTokenAndALiveSessionOfOneUser) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto bo = accounts().AddUser({.Email = "bo@example.com"});
    const auto anas = accounts().SignIn(ana);
    const auto bos = accounts().SignIn(bo);
    const std::string path = "/monolith/api/users/" + std::to_string(ana) + "/favorites";
    struct Case {
        const char* name;
        std::vector<Http::Header> headers;
    };
    // Each case leaves out or swaps one part of a good pair, apart from the first, which has
    // neither. In the last one both parts are live but belong to different users, so checking each
    // by itself would not be enough.
    const Case cases[] = {
        {"nothing", {}},
        {"no cookie", {{"Authorization", "Bearer " + anas.AccessToken}}},
        {"no bearer", {{"Cookie", "qz_session=" + anas.Session}}},
        {"an unknown token", {{"Authorization", "Bearer forged"}, {"Cookie", "qz_session=" + anas.Session}}},
        {"a refresh token as bearer",
         {{"Authorization", "Bearer " + anas.RefreshToken}, {"Cookie", "qz_session=" + anas.Session}}},
        {"another user's session",
         {{"Authorization", "Bearer " + anas.AccessToken}, {"Cookie", "qz_session=" + bos.Session}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send("GET", path, {}, c.headers).status, 401);
    }
    // The session cookie has to be found among others, not just when it is the entire header.
    EXPECT_EQ(Send("GET", path, {},
                   {{"Authorization", "Bearer " + anas.AccessToken}, {"Cookie", "lang=es; qz_session=" + anas.Session}})
                  .status,
              200);
    // The access token is not touched here; losing the session alone is enough for a 401.
    accounts().ExpireSessions(ana);
    EXPECT_EQ(Send("GET", path, {}, As(anas)).status, 401);
}

TEST_F(WorldTest, TokensExpireOnCommandAndARefreshTokenRenewsOnlyItsOwnUsers) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto bo = accounts().AddUser({.Email = "bo@example.com"});
    const auto signedIn = accounts().SignIn(ana);
    const std::string favorites = "/monolith/api/users/" + std::to_string(ana) + "/favorites";
    const std::string tokens = "/platform/games/KTQ/users/" + std::to_string(ana) + "/tokens";
    // Only the access tokens end here; the renewal below relies on the session and the refresh
    // token living on.
    accounts().ExpireAccessTokens(ana);
    EXPECT_EQ(Send("GET", favorites, {}, As(signedIn)).status, 401);

    // Renewal takes the refresh token as the bearer and needs no session cookie. A good token used
    // on another user's path gives 403.
    EXPECT_EQ(Send("POST", "/platform/games/KTQ/users/" + std::to_string(bo) + "/tokens", {},
                   {{"Authorization", "Bearer " + signedIn.RefreshToken}})
                  .status,
              403);
    EXPECT_EQ(Send("POST", tokens, {}, {{"Authorization", "Bearer " + signedIn.AccessToken}}).status, 401);
    const auto renewed = Send("POST", tokens, {}, {{"Authorization", "Bearer " + signedIn.RefreshToken}});
    ASSERT_EQ(renewed.status, 200);
    // The old session goes together with the new token, which shows that a renewal does not call
    // for a new log-in.
    auto next = signedIn;
    next.AccessToken = renewed.body["token"];
    EXPECT_EQ(Send("GET", favorites, {}, As(next)).status, 200);
    EXPECT_NE(renewed.body["refreshToken"], signedIn.RefreshToken);

    accounts().ExpireRefreshTokens(ana);
    EXPECT_EQ(Send("POST", tokens, {}, {{"Authorization", "Bearer " + signedIn.RefreshToken}}).status, 401);
}

TEST_F(WorldTest, AccountsAreMadeOnceAndTheirRecordsSayNoMoreThanThePublicFields) {
    const auto made = Send("POST", "/ixtal/api/users", R"({"email":"new@example.com"})");
    ASSERT_EQ(made.status, 200);
    // Without a name in the request, the part of the e-mail before the @ becomes the username.
    EXPECT_EQ(made.body["username"], "new");
    EXPECT_EQ(made.body["has_pass"], false);
    // Addresses are compared without regard to case, so this one counts as taken.
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"NEW@example.com"})").status, 409);
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"not an address"})").status, 400);
    // This is well-formed JSON but no object, which is a different path to the 400 than a bad
    // address.
    EXPECT_EQ(Send("POST", "/ixtal/api/users", "[1,2]").status, 400);

    const auto found = Send("GET", "/monolith/api/search?email=new%40example.com");
    ASSERT_EQ(found.body["list"].size(), 1u);
    const Json entry = found.body["list"][0];
    // The whole object is compared, so a field added to the public record, such as the e-mail,
    // fails here.
    EXPECT_EQ(entry, (Json{{"id", made.body["id"]},
                           {"username", "new"},
                           {"facebook_name", ""},
                           {"facebook_id", ""},
                           {"fb_show_name", false},
                           {"fb_show_picture", false},
                           {"is_app_user", true}}));
    EXPECT_EQ(Send("GET", "/monolith/api/search").status, 400);
    // A number with a tail is refused as a whole; it is not read as 12.
    EXPECT_EQ(Send("GET", "/monolith/api/search?id=12x").status, 400);
}

TEST_F(WorldTest, ABadBodyOrPathIsRefusedWithA4xxAndTheWorldIsAsItWas) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto signedIn = accounts().SignIn(ana);
    const std::string missions = "/platform/games/KTQ/users/" + std::to_string(ana) + "/missions";
    // The user needs missions first, or the check for unchanged progress further down would have
    // nothing to look at.
    ASSERT_EQ(
        Send("POST", missions, R"({"quantity":3,"tags":["DailyMissions"],"strictTag":true})", As(signedIn)).status,
        200);
    const std::string roundPlayed = R"({"eventId":"RoundsPlayed","parameters":null})";
    // About 600 KB: copied as it is, it would take the server's stack and every account with it.
    std::string deep = R"({"eventId":"RoundsPlayed","parameters":)";
    // Each level costs five bytes to open and one to close, so 100000 levels come to about 600000
    // bytes.
    for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
    deep += "1" + std::string(100'000, '}') + "}";
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        std::string body;
        long status;
        std::string message;  // what the refusal says, where it matters
    };
    // The second case wraps a valid event, so only the bytes behind it can cause the refusal; its
    // length of 8 is given because a plain literal would end at the NUL. In the last path %28 is
    // decoded to a bracket, while %C3, a lead byte with no continuation byte after it, stays
    // escaped in the message.
    const Case cases[] = {
        {"parameters nested 100000 deep", "PUT", missions + "/updates", deep, 400, ""},
        {"a NUL byte and garbage after the body", "PUT", missions + "/updates",
         roundPlayed + std::string("\0garbage", 8), 400, ""},
        {"a path part that is no UTF-8", "GET", "/ixtal/api/board/%FF", "", 404, "No board language %FF"},
        {"an unknown path that is no UTF-8", "GET", "/ixtal/%C3%28x", "", 404, "No route for GET /ixtal/%C3(x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto answer = Send(c.method, c.path, c.body, As(signedIn));
        EXPECT_EQ(answer.status, c.status);
        // An empty message means that only the status matters for the case.
        if (!c.message.empty()) {
            EXPECT_EQ(answer.body.value("message", ""), c.message);
        }
    }
    // Both refused updates name an event that would count, so progress above 0 would mean that one
    // was applied before it was refused.
    for (const auto& mission : world.Get<Missions>().MissionsOf(ana)) EXPECT_EQ(mission.Progress, 0) << mission.Id;
    // The world serves on, and a body as deep as the client reads is taken.
    std::string nested = R"({"eventId":"RoundsPlayed","parameters":)";
    for (int i = 0; i < 200; ++i) nested += R"({"a":)";
    nested += "1" + std::string(200, '}') + "}";
    EXPECT_EQ(Send("PUT", missions + "/updates", nested, As(signedIn)).status, 200);
    // The same event in an acceptable body does count, which proves that the zeros above came from
    // the refusals.
    EXPECT_EQ(world.Get<Missions>().MissionsOf(ana)[0].Progress, 1);
}

TEST_F(WorldTest, ThePlayerSetsTutorialAndRatingFlagsButNeverTheRemovalOfAds) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto signedIn = accounts().SignIn(ana);
    struct Case {
        std::string body;
        long status;
    };
    // Names are matched with their case: the exact AdsFree is known but forbidden and gives 403,
    // while adsfree is an unknown name and gives 400.
    const Case cases[] = {
        {R"({"AdsFree":true})", 403},
        {R"({"adsfree":true})", 400},
        {R"({"RatedApp":true})", 200},
        {R"({"QuestTutorialSeen":true})", 200},
        {R"({"TimeFreezeTutorial":true})", 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(Send("POST", "/ixtal/account-settings", c.body, As(signedIn)).status, c.status);
    }
    const auto settings = Send("GET", "/ixtal/account-settings", {}, As(signedIn));
    // Read back through the interface, so that a refusal which still stored the flag would show.
    EXPECT_EQ(settings.body["AdsFree"], false);
    EXPECT_EQ(settings.body["RatedApp"], true);
    EXPECT_FALSE(world.Get<Economy>().AdsFree(ana)) << "no free continues without the purchase";
}

// A world that runs for weeks keeps only the log-ins that still count.
TEST_F(WorldTest, ExpiredSessionsAndTokensAreDroppedAsNewOnesAreHandedOut) {
    using namespace std::chrono_literals;
    // The clock reads this variable by reference, so adding to it moves the world's time with no
    // waiting.
    auto now = std::chrono::system_clock::time_point(1'800'000'000s);
    world.SetClock([&now] { return now; });
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    for (int i = 0; i < 10; ++i) accounts().SignIn(ana);
    EXPECT_EQ(accounts().HeldGrants(), 30u) << "ten sessions, access tokens and refresh tokens";

    // The step is exactly one lifetime, so a token counts as expired at that instant and not only
    // after it.
    now += Accounts::AccessTokenLifetime;
    const auto later = accounts().SignIn(ana);
    // The sum is 11 sessions, 1 access token and 11 refresh tokens: the ten old access tokens went
    // with the new sign-in, while sessions and refresh tokens last longer.
    EXPECT_EQ(accounts().HeldGrants(), 11u + 1u + 11u) << "the expired access tokens are gone";
    const std::string favorites = "/monolith/api/users/" + std::to_string(ana) + "/favorites";
    EXPECT_EQ(Send("GET", favorites, {}, As(later)).status, 200);

    now += Accounts::SessionLifetime;
    const auto last = accounts().SignIn(ana);
    // One session, one access token and one refresh token, all from the newest sign-in. What was
    // handed out exactly a session lifetime ago is gone too.
    EXPECT_EQ(accounts().HeldGrants(), 3u);
    EXPECT_EQ(Send("GET", favorites, {}, As(later)).status, 401);
    EXPECT_EQ(Send("GET", favorites, {}, As(last)).status, 200);
}

TEST_F(WorldTest, ScriptedRepliesGoFirstAndUnknownPathsGet404) {
    // This path also has a route in the world, so the 418 proves that a scripted reply is looked
    // up before it.
    backend.Answer("POST", "/ixtal/api/users", Reply{418, "scripted"});
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"a@b.c"})").status, 418);
    EXPECT_EQ(Send("GET", "/ixtal/api/nothing-here").status, 404);
    // Scripted answers and 404s count as requests as well.
    EXPECT_EQ(backend.RequestCount(), 2u);
}

}  // namespace
}  // namespace Korvane::Backend
