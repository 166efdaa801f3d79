/*
 * Drives the Facebook log-in, link and unlink flows and the Apple log-in against a scripted
 * backend and scripted SDKs. A test prepares an account or a script, subscribes a Recorder, pushes
 * into a trigger subject and lets SettleAll finish the work before it asserts. Results are then
 * read from four places: the emitted users, the saved credentials, the backend's request list and
 * the errors gathered from the bus. Several tests trigger the same flow again after a failure, so
 * their later counts include what the earlier steps left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/AuthenticationFixture.h"
#include "Authentication/Domain/SocialLogin.h"
#include "Platform/Native/StandInIdentities.h"
#include "Services/AuthenticationErrors.h"
#include "Services/ServiceErrors.h"
#include "backend/World/Social.h"

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

using Korvane::Testing::Recorder;
using Strings = std::vector<std::string>;
namespace StandIn = Native::StandInIdentities;

class SocialLoginTest : public Testing::SignInFixture {
protected:
    // The base set-up has to run first, because the flows below are built from its members.
    void SetUp() override {
        SignInFixture::SetUp();
        const DeviceSignIn device{users, saves, installationId, push};
        facebookLogin = std::make_unique<FacebookLogin>(facebookLogins, errors, social, device);
        facebook = std::make_unique<Facebook>(links, unlinks, errors, login, social, device);
        appleLogin = std::make_unique<AppleLogin>(appleLogins, errors, apple, login, device);
    }

    // The subjects are declared before the flows, so on destruction the flows go first and never
    // outlive the triggers they were given.
    Rx::Subject<Rx::Unit> facebookLogins, links, appleLogins;
    Rx::Subject<std::int64_t> unlinks;
    std::unique_ptr<FacebookLogin> facebookLogin;
    std::unique_ptr<Facebook> facebook;
    std::unique_ptr<AppleLogin> appleLogin;
};

TEST_F(SocialLoginTest, AFacebookLogInRunsOnceForAllReadersAndACancelledDialogSendsNothing) {
    // Both readers subscribe before the trigger fires. If each subscription ran its own flow, the
    // counts of errors, requests and saves below would be doubled.
    Recorder<User> first(facebookLogin->OnLogin()), second(facebookLogin->OnLogin());
    CancelFacebookDialog();
    facebookLogins.OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(ErrorsOf<Services::UserCancelLogin>(), 1);
    EXPECT_EQ(backend.RequestCount(), 0u);

    // Reset takes back the cancelled dialog. The readers are not subscribed again, so the next
    // values also show that a cancel leaves the log-in stream alive.
    Native::FacebookSdk::Device().Reset();
    facebookLogins.OnNext(Rx::unit);
    SettleAll();
    ASSERT_EQ(first.Values().size(), 1u);
    EXPECT_EQ(second.Values().size(), 1u);
    EXPECT_EQ(first.Values()[0].Email, StandIn::Facebook[0].Email);
    EXPECT_EQ(RequestsTo("/login-with-facebook").size(), 1u) << "one flow for both readers";
    EXPECT_EQ(saves->saved.size(), 1u);
    EXPECT_EQ(RequestsTo("/devices").size(), 1u);
}

TEST_F(SocialLoginTest, TheLinkRoadSignsInAgainAndEmitsTheUserWithTheFetchedPicture) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    Recorder<User> linked(facebook->OnLink());
    // The baseline is taken after the account is stored and the reader subscribed, so
    // PathsSince(before) lists only what the link trigger sent.
    const auto before = backend.RequestCount();
    links.OnNext(Rx::unit);
    SettleAll();
    ASSERT_EQ(linked.Values().size(), 1u) << (errorsSeen.empty() ? "" : ErrorMessage(errorsSeen[0]));
    const User user = linked.Values()[0];
    EXPECT_EQ(user.Id, id);
    EXPECT_EQ(user.FacebookId, StandIn::Facebook[0].UserId);
    EXPECT_EQ(user.FacebookAvatar, Backend::Social::Avatar(StandIn::Facebook[0].UserId, 250));
    // The emitted user has its token blanked, while the stored credentials checked next must keep
    // theirs.
    EXPECT_TRUE(user.jwt_token.empty()) << "a copy for display";
    EXPECT_FALSE(credentials->Credentials().Value().jwt_token.empty());
    const std::string self = "/monolith/api/users/" + std::to_string(id);
    // Comparing the whole list pins the order as well as the set: link, check the social account,
    // log in, register the device, then fetch the picture.
    EXPECT_EQ(PathsSince(before),
              (Strings{"POST " + self + "/link", "POST " + self + "/check-social-account",
                       "POST /ixtal/api/authentication/login-with-facebook", "POST " + self + "/devices",
                       std::string("GET /ixtal/account-settings/fetch-avatar/") + StandIn::Facebook[0].UserId}));
}

TEST_F(SocialLoginTest, ACancelledLinkDialogSendsNothingAndARefusedCheckStopsThatLinkOnly) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    Recorder<User> linked(facebook->OnLink());
    CancelFacebookDialog();
    links.OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(ErrorsOf<Services::UserCancelLinkWithFacebook>(), 1);
    EXPECT_EQ(backend.RequestCount(), 0u);

    Native::FacebookSdk::Device().Reset();
    // The link request itself is left to succeed. Only the check that follows it is refused, so
    // the flow has to stop between the check and the log-in.
    backend.Answer("POST", "/monolith/api/users/" + std::to_string(id) + "/check-social-account",
                   Backend::Reply{409, R"({"message":"taken"})"});
    links.OnNext(Rx::unit);
    SettleAll();
    // One error is the cancel from the first half and the other is the refused check.
    EXPECT_EQ(errorsSeen.size(), 2u);
    EXPECT_TRUE(RequestsTo("/login-with-facebook").empty());
    EXPECT_TRUE(linked.Values().empty());
}

TEST_F(SocialLoginTest, AnUnlinkEmitsTheInstallationLogInsUserAndWithNothingStoredFailsAfterTheRequest) {
    const auto id = AddDeviceUser();
    const User stored = StoreSignedIn(id);
    // The account gets a Facebook identity, so there is something to unlink.
    world.Accounts().SetFacebook(id, StandIn::Facebook[0].UserId, StandIn::Facebook[0].Name);
    Recorder<User> unlinked(facebook->OnUnlink());
    unlinks.OnNext(id);
    SettleAll();
    ASSERT_EQ(unlinked.Values().size(), 1u) << (errorsSeen.empty() ? "" : ErrorMessage(errorsSeen[0]));
    EXPECT_NE(unlinked.Values()[0].Session, stored.Session) << "the new log-in's user, not the stored one";
    EXPECT_EQ(credentials->Credentials().Value().Session, unlinked.Values()[0].Session);

    // The identity is set again so that the second unlink starts from a linked account, as the
    // first did.
    world.Accounts().SetFacebook(id, StandIn::Facebook[0].UserId, StandIn::Facebook[0].Name);
    const auto logins = RequestsTo("/login-with-installation").size();
    // The push starts the unlink and SettleAll completes it. Clearing the credentials between the
    // two leaves the flow without a stored user when it comes to log in again.
    unlinks.OnNext(id);
    credentials->Clear();  // while the unlink is under way
    SettleAll();
    // Unlinks go to this path too. Two requests mean the second unlink reached the backend before
    // it failed for want of credentials.
    EXPECT_EQ(RequestsTo("/link").size(), 2u);
    ASSERT_EQ(errorsSeen.size(), 1u);
    EXPECT_EQ(ErrorMessage(errorsSeen[0]), "User has no credentials");
    EXPECT_EQ(RequestsTo("/login-with-installation").size(), logins);
    EXPECT_EQ(unlinked.Values().size(), 1u);
}

TEST_F(SocialLoginTest, AnAppleLogInStoresTheInstallationLogInsUserAndEmitsTheApplesOne) {
    Recorder<User> signedIn(appleLogin->OnUserAuthenticated());
    appleLogins.OnNext(Rx::unit);
    SettleAll();
    ASSERT_EQ(signedIn.Values().size(), 1u) << (errorsSeen.empty() ? "" : ErrorMessage(errorsSeen[0]));
    // Two users are saved in turn: first the Apple log-in's, then the installation log-in's. The
    // reader gets the first, while the credentials end up holding the second.
    ASSERT_EQ(saves->saved.size(), 2u);
    EXPECT_EQ(signedIn.Values()[0].Session, saves->saved[0].Session);
    EXPECT_EQ(credentials->Credentials().Value().Session, saves->saved[1].Session);
    EXPECT_NE(saves->saved[0].Session, saves->saved[1].Session);
    // The identity token must not appear in the log; find answers npos when the text is absent.
    EXPECT_EQ(Generic::Logger::LogTool::Log().find(StandIn::Apple[0].IdToken), std::string::npos);
}

TEST_F(SocialLoginTest, TheAppleLogInsFailuresAreTheirOwnErrorsOnTheBus) {
    Recorder<User> signedIn(appleLogin->OnUserAuthenticated());
    auto script = Native::SignInWithApple::Script::Default();
    script.LoginError = Native::SignInWithApple::CancelledError;
    Native::SignInWithApple::SetScript(script);
    appleLogins.OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(ErrorsOf<Services::AppleLinkError>(), 1) << "a cancelled sheet too";
    EXPECT_EQ(backend.RequestCount(), 0u);

    script = Native::SignInWithApple::Script::Default();
    // The sheet succeeds here but hands over an altered token, so the failure comes at the log-in
    // step and has a different error type from the cancelled sheet.
    script.User.idToken += "x";
    Native::SignInWithApple::SetScript(script);
    appleLogins.OnNext(Rx::unit);
    SettleAll();
    ASSERT_EQ(ErrorsOf<Services::AppleLoginError>(), 1);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(ErrorMessage(errorsSeen.back()).rfind("Error: Apple login Error: ", 0), 0u);
    EXPECT_TRUE(saves->saved.empty());

    Native::SignInWithApple::Reset();
    // Neither attempt above saved a user, so the account made by this log-in is expected to have
    // id 1.
    backend.Answer("POST", "/monolith/api/users/1/devices", Backend::Reply{500, R"({"message":"down"})"});
    appleLogins.OnNext(Rx::unit);
    SettleAll();
    EXPECT_EQ(ErrorsOf<Services::RegisterDeviceError>(), 1);
    // The user is saved before the device is registered, so a failed registration leaves one save
    // and the installation log-in is never reached.
    EXPECT_EQ(saves->saved.size(), 1u) << "the Apple log-in's user stays stored";
    EXPECT_TRUE(RequestsTo("/login-with-installation").empty());
    EXPECT_TRUE(signedIn.Values().empty());
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Domain
