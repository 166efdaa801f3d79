/*
 * Runs log-in by e-mail and password, and account creation by e-mail alone, against a scripted
 * backend. Each test pushes input into a subject, settles, and then compares what the use case
 * emitted with the requests sent, the users saved and the errors reported. Both flows save the
 * user first, then register the device, and emit only when that registration has succeeded, so a
 * late failure leaves a stored user but no event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Authentication/AuthenticationFixture.h"
#include "Authentication/Domain/EmailLogin.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Services/AuthenticationErrors.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

using Korvane::Testing::Recorder;
using Services::Dtos::Login;

class EmailLoginTest : public Testing::AuthenticationFixture {
protected:
    // Both use cases get the same device sign-in, so they share one save log and one push
    // registration count. The recorders attach before any input is sent, so that no emission is
    // missed.
    void SetUp() override {
        AuthenticationFixture::SetUp();
        const DeviceSignIn device{users, saves, installationId, push};
        loginUser = std::make_unique<LoginUser>(logins, errors, login, device);
        userCreated = std::make_unique<UserCreated>(emails, errors, login, device);
        loggedIn.Attach(loginUser->OnLogin());
        created.Attach(userCreated->OnUserCreated());
    }
    void LogIn(const std::string& email, const std::string& password) {
        logins.OnNext(Login::Create(email, password));
        Settle();
    }
    void Create(const std::string& email) {
        emails.OnNext(email);
        Settle();
    }

    // The subjects come before the use cases that listen to them, and the recorders come last, so
    // destruction runs from the listeners back to the sources.
    Rx::Subject<Login> logins;
    Rx::Subject<std::string> emails;
    std::unique_ptr<LoginUser> loginUser;
    std::unique_ptr<UserCreated> userCreated;
    Recorder<User> loggedIn, created;
};

TEST_F(EmailLoginTest, ALogInSavesTheUserRegistersTheDeviceAndEmitsIt) {
    const auto id = world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    LogIn("pat@example.com", "secret-9");
    ASSERT_EQ(loggedIn.Values().size(), 1u);
    EXPECT_EQ(loggedIn.Values()[0].Id, id);
    ASSERT_EQ(saves->saved.size(), 1u);
    EXPECT_EQ(saves->saved[0], loggedIn.Values()[0]);
    // No push id is stored at this point, so the log-in has to register for push and sends the
    // token it has just received.
    EXPECT_EQ(SentMember("/devices", "NotificationId"), push->token);
    EXPECT_EQ(credentials->GetNotificationId(), push->token) << "the registered push id is stored";
    EXPECT_TRUE(errorsSeen.empty());
}

// The plus sign fails the log-in pattern, so the first attempt ends before any request. The wrong
// password does reach the backend but stops short of the device registration. Neither error ends
// the stream, as the third attempt shows.
TEST_F(EmailLoginTest, AMalformedEmailSendsNothingAndAWrongPasswordIsInvalidPassword) {
    world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    LogIn("pat+1@example.com", "secret-9");
    EXPECT_EQ(ErrorsOf<Services::EmailError>(), 1);
    EXPECT_EQ(backend.RequestCount(), 0u);
    LogIn("pat@example.com", "secret-8");
    EXPECT_EQ(ErrorsOf<Services::InvalidPassword>(), 1);
    EXPECT_TRUE(RequestsTo("/devices").empty());
    EXPECT_TRUE(loggedIn.Values().empty());
    LogIn("pat@example.com", "secret-9");
    EXPECT_EQ(loggedIn.Values().size(), 1u) << "later log-ins are served";
}

// A stored push id takes the place of a push registration in both flows, and it is also the id
// sent with the device.
TEST_F(EmailLoginTest, WithAPushIdStoredNeitherUseCaseRegistersForPush) {
    credentials->SetNotificationId("stored-push-id");
    world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    LogIn("pat@example.com", "secret-9");
    Create("new@example.com");
    EXPECT_EQ(push->registrations, 0);
    EXPECT_EQ(SentMember("/devices", "NotificationId"), "stored-push-id");
    EXPECT_EQ(loggedIn.Values().size(), 1u);
    EXPECT_EQ(created.Values().size(), 1u);
}

// Creation is two steps, each with its own save: the new user, then the user returned by the
// installation log-in. Only the second is emitted, and its session is the one left in the
// credentials.
TEST_F(EmailLoginTest, AnAccountCreationSavesTwiceAndEmitsTheInstallationLogInsUserOnce) {
    Create("new@example.com");
    ASSERT_EQ(created.Values().size(), 1u);
    ASSERT_EQ(saves->saved.size(), 2u);
    EXPECT_EQ(saves->saved[1], created.Values()[0]);
    EXPECT_NE(saves->saved[0].Session, saves->saved[1].Session) << "the created user, then the signed-in one";
    EXPECT_EQ(credentials->Credentials().Value().Session, created.Values()[0].Session);
    EXPECT_FALSE(created.Values()[0].HasPassword);
    EXPECT_EQ(SentMember("/login-with-installation", "email"), "new@example.com");
}

// Unlike the log-in pattern, this check accepts a plus sign and leading spaces. The text is not
// trimmed on its way to the backend, so the two spaces are expected in the request body.
TEST_F(EmailLoginTest, AccountCreationTakesTheTextAsGivenAndRefusesWhatIsNoMailAddress) {
    Create("not an address");
    EXPECT_EQ(ErrorsOf<Services::EmailError>(), 1);
    EXPECT_EQ(backend.RequestCount(), 0u);
    Create("  new+tag@example.com");
    ASSERT_EQ(RequestsTo("/users").size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(RequestsTo("/users")[0].Body).value("email", ""), "  new+tag@example.com");
}

// Only the installation log-in is made to fail, so the first save has already happened and stays
// as the stored session, while the second never comes.
TEST_F(EmailLoginTest, ACreationWhoseInstallationLogInFailsStaysStoredAsCreated) {
    backend.Answer("POST", "/ixtal/api/authentication/login-with-installation",
                   Backend::Reply{500, R"({"message":"down"})"});
    Create("new@example.com");
    EXPECT_TRUE(created.Values().empty());
    EXPECT_EQ(ErrorsOf<Services::LoginError>(), 1);
    ASSERT_EQ(saves->saved.size(), 1u);
    EXPECT_EQ(credentials->Credentials().Value().Session, saves->saved[0].Session);
}

TEST_F(EmailLoginTest, AFailedRegistrationAfterALogInLeavesTheUserStoredAndEmitsNothing) {
    const auto id = world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    // The device path contains the user's id, so this answer can be scripted only after the
    // account has been added.
    backend.Answer("POST", "/monolith/api/users/" + std::to_string(id) + "/devices",
                   Backend::Reply{500, R"({"message":"down"})"});
    LogIn("pat@example.com", "secret-9");
    EXPECT_TRUE(loggedIn.Values().empty());
    EXPECT_EQ(ErrorsOf<Services::RegisterDeviceError>(), 1);
    EXPECT_EQ(credentials->Credentials().Value().Id, id);
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Domain
