/*
 * Covers leaving an account and the password that leaving depends on. A log-out is allowed only
 * when the stored user has a password; otherwise it is refused, and the user can set one through
 * PasswordUpdated and then have the credentials cleared. The use cases share the stored
 * credentials and the error subject, so a change made by one decides what the next does. Password
 * reset mails are tested apart from that chain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/AuthenticationFixture.h"
#include "Authentication/Domain/PasswordAndLogout.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

using Korvane::Testing::Recorder;
using Services::Infrastructure::RenegotiateTokenException;

class PasswordAndLogoutTest : public Testing::AuthenticationFixture {
protected:
    void SetUp() override {
        AuthenticationFixture::SetUp();
        updated = std::make_unique<PasswordUpdated>(passwords, authenticated, errors, users, credentials);
        forgot = std::make_unique<PasswordForgot>(resetEmails, errors, users);
        // Share gives both branches the same decision for each log-out. If each decided for
        // itself, the refusing branch could read the credentials after the other had cleared them,
        // find no password and answer as well.
        decisions = logout.CanUserLogout().Share();
        didLogout = std::make_unique<Recorder<Rx::Unit>>(logout.UserDidLogout(decisions));
        cannotLogout = std::make_unique<Recorder<Rx::Unit>>(LogoutUser::UserCannotLogout(decisions));
    }
    // Reads the stored user, so it is called only while one is stored.
    bool StoredHasPassword() { return credentials->Credentials().Value().HasPassword; }

    Rx::Subject<Rx::Unit> logouts, clears;
    Rx::Subject<std::string> passwords, resetEmails;
    Rx::Subject<User> authenticated;
    // This member and the clearing one are built with the fixture, before SetUp runs, so they take
    // the credentials as the base class constructor left them.
    LogoutUser logout{logouts, credentials};
    Rx::Observable<bool> decisions;
    std::unique_ptr<Recorder<Rx::Unit>> didLogout, cannotLogout;
    std::unique_ptr<PasswordUpdated> updated;
    ClearUserCredentials clearing{clears, errors, credentials};
    std::unique_ptr<PasswordForgot> forgot;
};

// Two states lead to a refusal: no stored user at all, and a stored user without a password. The
// second must still be stored afterwards.
TEST_F(PasswordAndLogoutTest, ALogOutWithoutAPasswordIsRefusedAndClearsNothing) {
    logouts.OnNext(Rx::unit);
    EXPECT_EQ(cannotLogout->Values().size(), 1u) << "nothing stored counts as no password";
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    logouts.OnNext(Rx::unit);
    EXPECT_EQ(cannotLogout->Values().size(), 2u);
    EXPECT_TRUE(didLogout->Values().empty());
    EXPECT_TRUE(credentials->Credentials().IsPresent());
}

TEST_F(PasswordAndLogoutTest, WithAPasswordTheCredentialsAreClearedBeforeTheLogOutReachesAnyone) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    credentials->SetCredentialsHasPassword();
    credentials->SetNotificationId("kept-push-id");
    // Notes, at the moment of each event, whether credentials are still stored. A single false
    // means one event, delivered after the clearing.
    std::vector<bool> storedWhenTold;
    auto seen = logout.UserDidLogout(decisions).Subscribe(
        [&] { storedWhenTold.push_back(credentials->Credentials().IsPresent()); });
    logouts.OnNext(Rx::unit);
    EXPECT_EQ(storedWhenTold, std::vector<bool>{false});
    EXPECT_TRUE(cannotLogout->Values().empty()) << "one decision, one answer";
    EXPECT_EQ(credentials->GetNotificationId(), "kept-push-id");
    // The callback holds references to locals of this test, so the subscription has to end before
    // they do.
    seen.Dispose();
}

TEST_F(PasswordAndLogoutTest, ARefusedLogOutGoesThroughANewPasswordToAClearing) {
    const auto id = AddDeviceUser();
    const User user = StoreSignedIn(id);
    Recorder<Rx::Unit> passwordUpdated(updated->OnPasswordUpdated());
    Recorder<Rx::Unit> cleared(clearing.OnCredentialsCleared());
    // PasswordUpdated needs to know whose password to change, so the user has to arrive before the
    // password does.
    authenticated.OnNext(user);

    logouts.OnNext(Rx::unit);
    ASSERT_EQ(cannotLogout->Values().size(), 1u);
    passwords.OnNext("new-secret-1");
    Settle();
    ASSERT_EQ(passwordUpdated.Values().size(), 1u);
    EXPECT_TRUE(StoredHasPassword());
    // One password leads to one request, after which both the stored user and the backend account
    // have a password.
    EXPECT_EQ(RequestsTo("/users/" + std::to_string(id)).size(), 1u);
    EXPECT_TRUE(world.Accounts().UserById(id).Value().PasswordHash.IsPresent());
    clears.OnNext(Rx::unit);
    EXPECT_EQ(cleared.Values().size(), 1u);
    EXPECT_TRUE(credentials->Credentials().IsAbsent());
}

// The early password causes no request and is not kept for the user who arrives later. The refused
// one is sent, and its 400 answer becomes a format error while the stored user stays without a
// password.
TEST_F(PasswordAndLogoutTest, APasswordBeforeAnyUserIsDroppedAndARefusedOneChangesNothing) {
    const auto id = AddDeviceUser();
    const User user = StoreSignedIn(id);
    Recorder<Rx::Unit> passwordUpdated(updated->OnPasswordUpdated());
    passwords.OnNext("too-early-1");
    Settle();
    EXPECT_EQ(backend.RequestCount(), 0u);
    authenticated.OnNext(user);
    backend.Answer("PUT", "/monolith/api/users/" + std::to_string(id), Backend::Reply{400, R"({"message":"weak"})"});
    passwords.OnNext("x");
    Settle();
    EXPECT_TRUE(passwordUpdated.Values().empty());
    EXPECT_EQ(ErrorsOf<Services::InvalidNewPasswordFormat>(), 1);
    EXPECT_FALSE(StoredHasPassword());
}

// Three errors are sent and only the last one clears. The first has the right type but travels on
// a subject the use case was not given, and the second is on the right subject but has another
// type. No event on the clearing subject is needed.
TEST_F(PasswordAndLogoutTest, OnlyARenegotiationFailureReportedByAUseCaseClears) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    Recorder<Rx::Unit> cleared(clearing.OnCredentialsCleared());
    Rx::Subject<std::exception_ptr> errorBus;  // another bus: not the use cases' errors
    errorBus.OnNext(MakeError<RenegotiateTokenException>());
    errors.OnNext(MakeError<Services::LoginError>());
    EXPECT_TRUE(credentials->Credentials().IsPresent());
    errors.OnNext(MakeError<RenegotiateTokenException>());
    EXPECT_EQ(cleared.Values().size(), 1u);
    EXPECT_TRUE(credentials->Credentials().IsAbsent());
}

// The second request follows the first directly, so it falls within the five minutes: the count of
// mailed events stays at one and the refusal arrives as an error.
TEST_F(PasswordAndLogoutTest, AResetMailedIsOneEventAndASecondWithinFiveMinutesIsTheWaitError) {
    world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    Recorder<Rx::Unit> mailed(forgot->PasswordForgotten());
    resetEmails.OnNext("pat@example.com");
    Settle();
    EXPECT_EQ(mailed.Values().size(), 1u);
    resetEmails.OnNext("pat@example.com");
    Settle();
    EXPECT_EQ(mailed.Values().size(), 1u);
    EXPECT_EQ(ErrorsOf<Services::ForgotPasswordWithinFiveMinutes>(), 1);
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Domain
