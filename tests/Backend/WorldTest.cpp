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
    EXPECT_EQ(*cookie, "qz_session=" + session + "; Path=/; HttpOnly");
    const std::regex jwt("[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+\\.[A-Za-z0-9_-]+");
    EXPECT_TRUE(std::regex_match(answer.body["jwt_token"].get<std::string>(), jwt));
    EXPECT_TRUE(std::regex_match(answer.body["refresh_token"].get<std::string>(), jwt));
    EXPECT_NE(answer.body["jwt_token"], answer.body["refresh_token"]);
    EXPECT_TRUE(std::regex_match(answer.body["session"]["expirationTime"].get<std::string>(),
                                 std::regex("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}")));
    EXPECT_EQ(answer.body["has_pass"], true);
    EXPECT_EQ(answer.body["country"], "ES");
    EXPECT_FALSE(answer.body.contains("language")) << "unknown: the client takes the device's";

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
    EXPECT_EQ(Send("GET", favoritesOfBo, {}, As(signedIn)).status, 403);
    EXPECT_EQ(
        Send("PUT", "/monolith/api/users/" + std::to_string(bo), R"({"new_password":"hijacked"})", As(signedIn)).status,
        403);
    EXPECT_EQ(Send("GET", "/monolith/api/users/x/favorites", {}, As(signedIn)).status, 400);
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
    EXPECT_EQ(Send("GET", path, {},
                   {{"Authorization", "Bearer " + anas.AccessToken}, {"Cookie", "lang=es; qz_session=" + anas.Session}})
                  .status,
              200);
    accounts().ExpireSessions(ana);
    EXPECT_EQ(Send("GET", path, {}, As(anas)).status, 401);
}

TEST_F(WorldTest, TokensExpireOnCommandAndARefreshTokenRenewsOnlyItsOwnUsers) {
    const auto ana = accounts().AddUser({.Email = "ana@example.com"});
    const auto bo = accounts().AddUser({.Email = "bo@example.com"});
    const auto signedIn = accounts().SignIn(ana);
    const std::string favorites = "/monolith/api/users/" + std::to_string(ana) + "/favorites";
    const std::string tokens = "/platform/games/KTQ/users/" + std::to_string(ana) + "/tokens";
    accounts().ExpireAccessTokens(ana);
    EXPECT_EQ(Send("GET", favorites, {}, As(signedIn)).status, 401);

    EXPECT_EQ(Send("POST", "/platform/games/KTQ/users/" + std::to_string(bo) + "/tokens", {},
                   {{"Authorization", "Bearer " + signedIn.RefreshToken}})
                  .status,
              403);
    EXPECT_EQ(Send("POST", tokens, {}, {{"Authorization", "Bearer " + signedIn.AccessToken}}).status, 401);
    const auto renewed = Send("POST", tokens, {}, {{"Authorization", "Bearer " + signedIn.RefreshToken}});
    ASSERT_EQ(renewed.status, 200);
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
    EXPECT_EQ(made.body["username"], "new");
    EXPECT_EQ(made.body["has_pass"], false);
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"NEW@example.com"})").status, 409);
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"not an address"})").status, 400);
    EXPECT_EQ(Send("POST", "/ixtal/api/users", "[1,2]").status, 400);

    const auto found = Send("GET", "/monolith/api/search?email=new%40example.com");
    ASSERT_EQ(found.body["list"].size(), 1u);
    const Json entry = found.body["list"][0];
    EXPECT_EQ(entry, (Json{{"id", made.body["id"]},
                           {"username", "new"},
                           {"facebook_name", ""},
                           {"facebook_id", ""},
                           {"fb_show_name", false},
                           {"fb_show_picture", false},
                           {"is_app_user", true}}));
    EXPECT_EQ(Send("GET", "/monolith/api/search").status, 400);
    EXPECT_EQ(Send("GET", "/monolith/api/search?id=12x").status, 400);
}

TEST_F(WorldTest, ScriptedRepliesGoFirstAndUnknownPathsGet404) {
    backend.Answer("POST", "/ixtal/api/users", Reply{418, "scripted"});
    EXPECT_EQ(Send("POST", "/ixtal/api/users", R"({"email":"a@b.c"})").status, 418);
    EXPECT_EQ(Send("GET", "/ixtal/api/nothing-here").status, 404);
    EXPECT_EQ(backend.RequestCount(), 2u);
}

}  // namespace
}  // namespace Korvane::Backend
