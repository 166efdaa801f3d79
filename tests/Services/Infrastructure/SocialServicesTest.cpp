/*
 * Checks the social log-ins, account links, avatars and profiles by running the real services
 * against the test backend, which answers from its own world of accounts unless a test scripts a
 * reply. Run subscribes to a call and gives back a recorder, from which the tests read values or
 * the error, and the requests received are then compared. Tests for signed-in calls first add a
 * device user and store it as signed in, because those paths carry its id. The Facebook device,
 * the in-app log and the Apple module are process-wide, so what one test leaves in them could
 * reach the next.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Authentication/Platform/AppleSignIn/Engine/AppleSignInModule.h"
#include "Foundation/Json/Errors.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Platform/Engine/Host.h"
#include "Platform/Native/FacebookSdk.h"
#include "Platform/Native/StandInIdentities.h"
#include "Platform/Text/Base64.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/Infrastructure/EngineAppleLogin.h"
#include "Services/Infrastructure/HttpSocialService.h"
#include "Services/ServiceErrors.h"
#include "backend/World/Social.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Services::Dtos::Bytes;
using Web::Client::Error::HttpWebResponseError;
namespace StandIn = Native::StandInIdentities;

// Drops what the in-app log wants to display. The log's own text can still be read through
// LogTool::Log(), which the Apple test relies on.
class NoLogText final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string&) override {}
};

class SocialServicesTest : public Testing::ClientLayerFixture {
protected:
    // The base goes first: the service is built from the fixture's clients and credentials, and
    // ixtal and monolith are dereferenced here, so they must already be set.
    void SetUp() override {
        ClientLayerFixture::SetUp();
        Generic::Logger::LogTool::SetLogger(std::make_shared<NoLogText>());
        social = std::make_shared<HttpSocialService>(jwtClient, authenticated, credentials, *ixtal,
                                                     AccountSettings(backend.BaseUrl() + "/ixtal"), *monolith);
    }
    void TearDown() override {
        Native::FacebookSdk::Device().Reset();
        ClientLayerFixture::TearDown();
    }
    // Written out by hand instead of through a JSON writer, so the comparison also fixes the
    // member order: network, id, access_token.
    std::string FacebookBody(const StandIn::FacebookIdentity& identity) const {
        return std::string(R"({"network":"facebook","id":")") + identity.UserId + R"(","access_token":")" +
               identity.AccessToken + R"("})";
    }
    std::shared_ptr<HttpSocialService> social;
};

TEST_F(SocialServicesTest, TheFacebookLogInSendsTheIdentityInMemberOrderAndReadsTheAccount) {
    const auto& identity = StandIn::Facebook[0];
    auto login = Run(social->LoginWithFacebook(identity.UserId, identity.AccessToken));
    ASSERT_EQ(login->Values().size(), 1u) << ErrorMessage(login->Error());
    EXPECT_EQ(login->Values()[0].Email, identity.Email);
    const auto sent = RequestsTo("/ixtal/api/authentication/login-with-facebook");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Body, FacebookBody(identity));
    // The log-in goes out with a user agent but without a token or cookie, since it has to work
    // before anyone is signed in.
    EXPECT_TRUE(sent[0].Header("User-Agent"));
    EXPECT_FALSE(sent[0].Header("Authorization"));
    EXPECT_FALSE(sent[0].Header("Cookie"));
    // The same identity finds the same account again.
    auto again = Run(social->LoginWithFacebook(identity.UserId, identity.AccessToken));
    ASSERT_EQ(again->Values().size(), 1u);
    EXPECT_EQ(again->Values()[0].Id, login->Values()[0].Id);
}

TEST_F(SocialServicesTest, ARefusedFacebookLogInIsACancelledLogIn) {
    // This first refusal comes from the backend's own accounts, which don't know the identity. The
    // loop then scripts a 400 and a 500, and the caller must see the same error type for all
    // three.
    auto unknown = Run(social->LoginWithFacebook("100", "not-a-token"));
    EXPECT_TRUE(unknown->template FailedWith<UserCancelLogin>()) << ErrorTypeName(unknown->Error());
    for (int status : {400, 500}) {
        SCOPED_TRACE(status);
        backend.Answer("POST", "/ixtal/api/authentication/login-with-facebook", Reply{status, "{}"});
        auto refused = Run(social->LoginWithFacebook(StandIn::Facebook[0].UserId, StandIn::Facebook[0].AccessToken));
        EXPECT_TRUE(refused->template FailedWith<UserCancelLogin>()) << ErrorTypeName(refused->Error());
    }
}

// Link, unlink and check: a 401 (its renewal refused too) is UnauthorizedError, another status the operation's
// error, each after one sending.
TEST_F(SocialServicesTest, LinkUnlinkAndCheckMapTheirHttpErrors) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    // With its refresh tokens expired, the user can't get a new access token after a 401. The
    // renewal fails, and the 401 rows see UnauthorizedError instead of a second sending.
    world.Accounts().ExpireRefreshTokens(id);
    const auto& fb = StandIn::Facebook[0];
    const std::string user = "/monolith/api/users/" + std::to_string(id);
    // The call is kept as a function so that it runs only after its row's answer has been
    // scripted. The expected check receives the error the stream ended with.
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        int status;
        std::function<Rx::Observable<Rx::Unit>()> call;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    auto unauthorized = [](const std::exception_ptr& e) { return IsError<Generic::UnauthorizedError>(e); };
    // The check has no error type of its own for other statuses: it must fail with the base error
    // and an empty message.
    auto plain = [](const std::exception_ptr& e) { return ErrorTypeName(e) == "Error" && ErrorMessage(e).empty(); };
    const Case cases[] = {
        {"Link 401", "POST", user + "/link", 401, [&] { return social->LinkFacebook(id, fb.UserId, fb.AccessToken); },
         unauthorized},
        {"Link 409", "POST", user + "/link", 409, [&] { return social->LinkFacebook(id, fb.UserId, fb.AccessToken); },
         [](const std::exception_ptr& e) { return IsError<UserCancelLinkWithFacebook>(e); }},
        {"Unlink 401", "DELETE", user + "/link", 401, [&] { return social->UnlinkFacebook(id); }, unauthorized},
        {"Unlink 404", "DELETE", user + "/link", 404, [&] { return social->UnlinkFacebook(id); },
         [](const std::exception_ptr& e) { return IsError<UnlinkWithFacebookError>(e); }},
        {"Check 401", "POST", user + "/check-social-account", 401,
         [&] { return social->CheckFacebookAccount(id, fb.UserId, fb.AccessToken); }, unauthorized},
        {"Check 409", "POST", user + "/check-social-account", 409,
         [&] { return social->CheckFacebookAccount(id, fb.UserId, fb.AccessToken); }, plain},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests and console lines are cleared for each row. Several rows share a path, so older
        // requests would spoil the count of one, and an older line could satisfy the logging
        // check.
        backend.ClearLog();
        console.Clear();
        backend.Answer(c.method, c.path, Reply{c.status, R"({"message":"refused"})"});
        auto outcome = Run(c.call());
        EXPECT_TRUE(outcome->Values().empty());
        EXPECT_TRUE(c.expected(outcome->Error())) << ErrorTypeName(outcome->Error());
        EXPECT_EQ(RequestsTo(c.path).size(), 1u);
        bool logged = false;
        // A result of 0 means the line begins with "Code: "; the same text further inside a line
        // doesn't count.
        for (const auto& line : console.Lines()) logged = logged || line.find("Code: ") == 0;
        EXPECT_TRUE(logged);
    }
}

TEST_F(SocialServicesTest, LinkCheckAndUnlinkFollowTheAccount) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    const auto& fb = StandIn::Facebook[1];
    // The check runs while nothing is linked yet and gives one value. The link after it is what
    // sets FacebookId in the backend's account.
    EXPECT_EQ(Run(social->CheckFacebookAccount(id, fb.UserId, fb.AccessToken))->Values().size(), 1u);
    EXPECT_EQ(Run(social->LinkFacebook(id, fb.UserId, fb.AccessToken))->Values().size(), 1u);
    EXPECT_EQ(world.Accounts().UserById(id)->FacebookId, fb.UserId);

    auto unlink = Run(social->UnlinkFacebook(id));
    EXPECT_EQ(unlink->Values().size(), 1u);
    // The list also holds the earlier POST that made the link, so the DELETE is taken from the
    // end.
    const auto sent = RequestsTo("/link");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().Method, "DELETE");
    // The unlink names its network in the query and sends an empty body.
    EXPECT_EQ(sent.back().Query, "network=facebook");
    EXPECT_EQ(sent.back().Body, "");
    EXPECT_EQ(world.Accounts().UserById(id)->FacebookId, "");
    // Nothing is linked any more, so a second unlink is refused and must arrive as the unlink
    // error.
    EXPECT_TRUE(Run(social->UnlinkFacebook(id))->template FailedWith<UnlinkWithFacebookError>());
}

TEST_F(SocialServicesTest, AvatarsComeThroughTheCacheWithEveryHeaderRemoved) {
    const std::string fb = StandIn::Facebook[0].UserId;
    auto empty = Run(social->FetchFacebookAvatar(""));
    // An empty id still yields one value, an empty picture, and not a stream without values. No
    // request is made for it.
    EXPECT_EQ(empty->Values(), std::vector<Bytes>{Bytes{}});
    EXPECT_TRUE(backend.Requests().empty());

    // Two callers while the transfer is under way share it; a later one is answered from the cache.
    Korvane::Testing::Recorder<Bytes> first(social->FetchFacebookAvatar(fb));
    Korvane::Testing::Recorder<Bytes> second(social->FetchFacebookAvatar(fb));
    // Pumping starts only after both recorders have subscribed, so the second call meets the first
    // one's transfer before it can finish.
    PumpUntil([&] { return first.Ended() && second.Ended(); });
    const auto expected = Backend::Social::Avatar(fb, 250);
    EXPECT_EQ(first.Values(), std::vector<Bytes>{expected});
    EXPECT_EQ(second.Values(), std::vector<Bytes>{expected});
    EXPECT_EQ(Run(social->FetchFacebookAvatar(fb))->Values(), std::vector<Bytes>{expected});
    const auto sent = RequestsTo("/fetch-avatar/" + fb);
    // Three calls have been answered by now, two sharing the transfer and one from the cache, so
    // the backend may have seen just one request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Query, "width=250&height=250");
    for (const char* header : {"User-Agent", "Authorization", "Cookie"}) {
        SCOPED_TRACE(header);
        EXPECT_FALSE(sent[0].Header(header));
    }
    // The landscape picture is another entry.
    EXPECT_EQ(Run(social->FetchFacebookLandscape(fb))->Values(), std::vector<Bytes>{Backend::Social::Avatar(fb, 500)});
    // Same user, other size: the 500 picture must not be answered with the cached 250 one, so the
    // count rises from 1 to 2.
    EXPECT_EQ(RequestsTo("/fetch-avatar/" + fb).size(), 2u);
}

TEST_F(SocialServicesTest, AFailedAvatarLeavesNoEntryAndTheNextCallSendsAgain) {
    const std::string fb = StandIn::Facebook[1].UserId;
    const std::string path = "/ixtal/account-settings/fetch-avatar/" + fb;
    const auto image = Backend::Social::Avatar(fb, 250);
    // The answers are used up in this order, one for each call: two error statuses, a JSON string
    // that isn't Base64, a body that isn't JSON, and at last a valid picture. If a failure were
    // cached, the next call would repeat it and the following expectation would break.
    backend.AnswerInTurn("GET", path,
                         {Reply{500, "broken"}, Reply{401, "expired"}, Reply{200, "\"not*Base64*text\""},
                          Reply{200, "<html>"}, Reply{200, "\"" + Text::EncodeBase64(image) + "\""}});
    EXPECT_TRUE(Run(social->FetchFacebookAvatar(fb))->template FailedWith<FetchAvatarError>());
    EXPECT_TRUE(Run(social->FetchFacebookAvatar(fb))->template FailedWith<Generic::UnauthorizedError>());
    // An answer that does not read as a picture is not kept either.
    EXPECT_TRUE(Run(social->FetchFacebookAvatar(fb))->template FailedWith<Text::Base64FormatError>());
    EXPECT_TRUE(Run(social->FetchFacebookAvatar(fb))->template FailedWith<Json::JsonReaderException>());
    EXPECT_EQ(Run(social->FetchFacebookAvatar(fb))->Values(), std::vector<Bytes>{image});
    EXPECT_EQ(RequestsTo(path).size(), 5u);
    // The sixth call finds the picture the fifth one stored, so the request count stays at 5.
    EXPECT_EQ(Run(social->FetchFacebookAvatar(fb))->Values(), std::vector<Bytes>{image});
    EXPECT_EQ(RequestsTo(path).size(), 5u);
}

TEST_F(SocialServicesTest, AnotherPlayersProfileIsAskedFromTheSignedInPlayersPath) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    // The signed-in player's id comes first and the wanted player's second, so the path ends in
    // "/users/<own id>/users/77".
    const std::string path = "/monolith/api/users/" + std::to_string(id) + "/users/77";
    backend.Answer("GET", path, Reply{200, R"({"id":77,"username":"rival"})"});
    auto profile = Run(social->FetchProfile(77));
    EXPECT_EQ(profile->Values().size(), 1u) << ErrorMessage(profile->Error());
    // The second call for the same player reaches the backend and sees the new answer, so a
    // fetched profile isn't served from a cache.
    backend.Answer("GET", path, Reply{500, "down"});
    EXPECT_TRUE(Run(social->FetchProfile(77))->template FailedWith<FetchProfileError>());

    // Built for the player, then the player logs out before it goes: its stream fails, nothing is sent.
    const auto afterLogOut = social->FetchProfile(77);
    // The log is emptied after the stream has been built, so the count of 0 below covers its
    // subscription, which is where the missing user is noticed.
    credentials->Clear();
    backend.ClearLog();
    EXPECT_TRUE(Run(afterLogOut)->template FailedWith<UserNotLoggedIn>());
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(SocialServicesTest, TheDeviceLogInKeepsTheIdTokenAndTheNameTwice) {
    auto credentialsOf = Run(social->FetchFacebookCredentials());
    ASSERT_EQ(credentialsOf->Values().size(), 1u) << ErrorMessage(credentialsOf->Error());
    const auto& got = credentialsOf->Values()[0];
    EXPECT_EQ(got.SocialId, StandIn::Facebook[0].UserId);
    EXPECT_EQ(got.SocialAccessToken, StandIn::Facebook[0].AccessToken);
    EXPECT_EQ(got.Name, StandIn::Facebook[0].Name);
    // The device gives one name, and it is expected in both Name and LastName.
    EXPECT_EQ(got.LastName, StandIn::Facebook[0].Name);
}

// ---- the Apple log-in ---------------------------------------------------------------------------------------

TEST_F(SocialServicesTest, TheAppleLogInAcceptsTheSeededTokenAndARefusalCarriesTheHttpError) {
    Engine::Host host;  // the sign-in module's scene object
    EngineAppleLogin apple(jwtClient, *ixtal, preferences);
    const std::string token = StandIn::Apple[0].IdToken;
    auto login = Run(apple.LoginWithApple(token));
    ASSERT_EQ(login->Values().size(), 1u) << ErrorMessage(login->Error());
    EXPECT_EQ(login->Values()[0].Email, StandIn::Apple[0].Email);
    EXPECT_EQ(RequestsTo("/login-with-apple").at(0).Body, R"({"jwtToken":")" + token + R"("})");

    // One added character makes the token unknown to the backend. It still contains the accepted
    // token, so the log search at the end covers the refused request too.
    auto refused = Run(apple.LoginWithApple(token + "x"));
    ASSERT_TRUE(refused->template FailedWith<AppleLoginError>()) << ErrorTypeName(refused->Error());
    // Stays 0 if the error isn't an AppleLoginError or its cause isn't an HTTP error, so the
    // comparison with 401 also checks both types.
    int causeStatus = 0;
    IfError<AppleLoginError>(refused->Error(), [&](const AppleLoginError& error) {
        IfError<HttpWebResponseError>(error.Cause(), [&](const auto& http) { causeStatus = http.StatusCode(); });
    });
    EXPECT_EQ(causeStatus, 401);
    // The 401 of a refused log-in must not set off a request to the tokens path, as there is no
    // signed-in user to renew.
    EXPECT_EQ(RequestsTo("/tokens").size(), 0u);

    // Neither the identity token nor a token of the answer stands whole in any line.
    const std::string inAppLog = Generic::Logger::LogTool::Log();
    for (const auto& line : console.Lines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(login->Values()[0].jwt_token), std::string::npos) << line;
    }
    EXPECT_EQ(inAppLog.find(token), std::string::npos);
    EXPECT_EQ(inAppLog.find(login->Values()[0].jwt_token), std::string::npos);
    // The module is reset through a static call, so its state isn't tied to this test's objects.
    // It is cleared while the host still exists.
    AppleSignIn::Engine::AppleSignInModule::Reset();
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
