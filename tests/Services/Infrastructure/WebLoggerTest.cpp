/*
 * Checks that web log messages reach the in-app log and the console with their secrets cut short
 * and picture bodies replaced by a note. The first tests pass fixed texts to Shorten and Write.
 * The fixture tests send requests to a test backend and search what was logged. LogTool's logger
 * is set through static calls and outlives a test, so tests that set one end with Reset.
 */
#include "Services/Infrastructure/EngineReactiveWebLogger.h"

#include <gtest/gtest.h>

#include "Foundation/Logging/LogTool.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Support/ConsoleCapture.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

// Keeps each text it is given, so that a secret shown for a moment and then replaced is still
// found.
class ShownLog final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

TEST(WebLoggerTest, SecretsAreShortenedWhereverTheirTextStands) {
    const std::string token = "eyJhbGciOiJIUzI1NiJ9.payload.signature";
    const std::string session = "0123456789abcdef0123";
    const std::string installation = "4c1f0e2d9b8a7c6d5e4f3a2b1c0d9e8f";
    struct Case {
        const char* name;
        std::string message;
        std::string expected;
    };
    // Tokens, sessions and installation ids keep their first ten characters, followed by three
    // dots and a space; passwords keep none. The replacement's own space explains the two blanks
    // in the note: one belongs to it, one stood between the values. A secret found under its
    // member name is also cut where it is repeated, as in the note or the URL.
    const Case cases[] = {
        {"a log-in answer, its secrets echoed elsewhere",
         R"({"jwt_token":")" + token + R"(","session":{"session":")" + session + R"("},"note":")" + token + " " +
             session + R"("})",
         R"({"jwt_token":"eyJhbGciOi... ","session":{"session":"0123456789... "},"note":"eyJhbGciOi...  0123456789... "})"},
        {"passwords", R"({"email":"a@b.c","password":"hunter22","new_password":"hunter33"})",
         R"({"email":"a@b.c","password":"... ","new_password":"... "})"},
        {"the installation id, also in a URL", R"({"installationId":")" + installation + "\"} GET /x/" + installation,
         R"({"installationId":"4c1f0e2d9b... "} GET /x/4c1f0e2d9b... )"},
        {"a bearer and a cookie in plain text", "Bearer " + token + "; qz_session=" + session,
         "Bearer eyJhbGciOi... ; qz_session=0123456789... "},
        {"a line without secrets", "[RES] GET -> http://h/a 200", "[RES] GET -> http://h/a 200"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EngineReactiveWebLogger::Shorten(c.message), c.expected);
    }
}

TEST(WebLoggerTest, AJpegBodyIsLoggedAsImageFetched) {
    // The length is given because a plain literal would end at its first zero byte, after four of
    // the eleven bytes.
    const std::string jfif("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11);
    const std::string raw = "[RES] GET -> http://h/a.jpg\n" + jfif + "\x01\x02";
    // The same start after a decoding as UTF-8: the four bytes that are not valid text have each
    // become the replacement character EF BF BD, while the zero bytes and JFIF remain.
    const std::string decoded = std::string("[RES] ") + "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" +
                                std::string("\x00\x10JFIF\x00", 7) + "rest";
    EXPECT_EQ(EngineReactiveWebLogger::Shorten(raw), "Image fetched");
    EXPECT_EQ(EngineReactiveWebLogger::Shorten(decoded), "Image fetched");
    // The letters alone are not enough to count as a picture.
    EXPECT_NE(EngineReactiveWebLogger::Shorten("JFIF in words"), "Image fetched");
}

TEST(WebLoggerTest, EachMessageIsOneLineOfTheInAppLogAndThenOfTheConsole) {
    Korvane::Testing::ConsoleCapture console;
    auto shown = std::make_shared<ShownLog>();
    Generic::Logger::LogTool::SetLogger(shown);
    EngineReactiveWebLogger().Write("Korvane.Web.Client", R"({"password":"hunter22"})");
    // The whole list is compared, so a second line on the console would fail the test as well.
    EXPECT_EQ(console.Lines(), std::vector<std::string>{R"({"password":"... "})"});
    EXPECT_NE(Generic::Logger::LogTool::Log().find(R"({"password":"... "})"), std::string::npos);
    // The category passed to Write is not part of the logged text.
    EXPECT_EQ(Generic::Logger::LogTool::Log().find("Korvane.Web.Client"), std::string::npos);
    Generic::Logger::LogTool::Reset();
}

class SecretsOfALogInTest : public Testing::ClientLayerFixture {};

TEST_F(SecretsOfALogInTest, AnImageFetchedOverTheWireIsLoggedAsTheNoteAlone) {
    // A picture start of 13 bytes plus 200 filler bytes; the explicit length again keeps the zero
    // bytes.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13) + std::string(200, '\x7F');
    backend.Answer("GET", "/avatar.jpg", Backend::Reply{200, jpeg, {}, "image/jpeg"});
    auto fetched = Run(plainClient->Get(backend.BaseUrl() + "/avatar.jpg")->Send());
    ASSERT_EQ(fetched->Values().size(), 1u);
    // Only the log line is replaced; the caller still receives the picture's bytes unchanged.
    EXPECT_EQ(fetched->Values()[0].Body(), jpeg);
    ASSERT_EQ(console.Lines().size(), 2u);
    EXPECT_NE(console.Lines()[0].find("[REQ] GET"), std::string::npos);
    EXPECT_EQ(console.Lines()[1], "Image fetched");
}

// A whole account's life over the wire: no line of the web log, the in-app log or the console holds a whole
// token, session, password or installation id.
TEST_F(SecretsOfALogInTest, NoLoggedLineHoldsAWholeSecret) {
    auto shown = std::make_shared<ShownLog>();
    Generic::Logger::LogTool::SetLogger(shown);
    const std::string password = "correct-horse-battery";
    // The account must know this installation id before the log-in by installation below.
    world.Accounts().AddUser({.Email = "ana@example.com", .InstallationIds = {installationId->id}});

    auto loggedIn = Run(login->LoginWithInstallationId("ana@example.com", installationId->id, "push-0123456789"));
    ASSERT_EQ(loggedIn->Values().size(), 1u);
    // Holds the first session and tokens, which are searched for at the end along with the renewed
    // ones.
    const auto user = loggedIn->Values()[0];
    // These credentials are renewed by the favorites call further down and then read back as the
    // second pair of tokens.
    credentials->Save(user);
    Run(users->RegisterDevice(user, installationId->id, "push-0123456789"));
    Run(users->UpdatePassword(user, password));
    // Expiring the access tokens forces a renewal on the next call, so that traffic is logged and
    // searched too.
    world.Accounts().ExpireAccessTokens(user.Id);
    Run(users->GetFavorites(user.Id));  // renews both tokens
    auto again = Run(login->Login("ana@example.com", password));
    ASSERT_EQ(again->Values().size(), 1u);
    const auto renewed = *credentials->Credentials();

    const std::vector<std::string> secrets = {user.Session,
                                              user.jwt_token,
                                              user.refresh_token,
                                              renewed.jwt_token,
                                              renewed.refresh_token,
                                              again->Values()[0].jwt_token,
                                              again->Values()[0].Session,
                                              installationId->id,
                                              password};
    std::vector<std::string> lines = console.Lines();
    lines.push_back(Generic::Logger::LogTool::Log());
    lines.insert(lines.end(), shown->texts.begin(), shown->texts.end());
    // Guards against an empty proof: with hardly any lines logged, the search below would find
    // nothing and pass.
    ASSERT_GT(console.Lines().size(), 10u);
    for (const auto& secret : secrets) {
        // Ten characters of a secret may stay in the log, so a shorter one could be found rightly,
        // and an empty one is found in any line.
        ASSERT_GT(secret.size(), 10u);
        for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in " << line;
    }
    Generic::Logger::LogTool::Reset();
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
