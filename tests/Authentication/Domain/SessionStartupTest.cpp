/*
 * Tests what happens at app start, when one check event reaches four use cases and the stored and
 * shared accounts decide which of them answers. Valid credentials are used as they are, expired
 * ones lead to a new log-in, a shared account serves when nothing is stored, and the log-in screen
 * is due when neither exists. The first three register the device before they emit a user. A
 * failure on that way yields an error and no answer, and later checks are still served.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Authentication/AuthenticationFixture.h"
#include "Authentication/Domain/SessionStartup.h"
#include "Services/AuthenticationErrors.h"
#include "Services/ServiceErrors.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Authentication::Domain {
namespace {

using Korvane::Testing::LocalTime;
using Korvane::Testing::Recorder;
using Korvane::Testing::ScopedLocalClock;

// The four answers to one check subject, subscribed in the core's order.
class SessionStartupTest : public Testing::AuthenticationFixture {
protected:
    void SetUp() override {
        AuthenticationFixture::SetUp();
        Build();
    }
    // Creates new use cases and empty recorders, so a test can start again with no answers
    // counted. The replaced objects go one at a time, so a check must not be sent until the whole
    // set is in place.
    void Build() {
        korvane = std::make_unique<KorvaneLogin>(check, errors, credentials, shared, login, users, push);
        const DeviceSignIn device{users, credentials, installationId, push};
        already = std::make_unique<UserAlreadyLogged>(check, errors, device);
        relogin = std::make_unique<ReloginUser>(check, errors, login, device);
        mustLogin = std::make_unique<UserMustLogin>(check, credentials, shared);
        korvaneUsers = std::make_unique<Recorder<User>>(korvane->OnLogin());
        validUsers = std::make_unique<Recorder<User>>(already->OnUserAlreadyLogged());
        reloginUsers = std::make_unique<Recorder<User>>(relogin->OnRelogin());
        mustLoginEvents = std::make_unique<Recorder<Rx::Unit>>(mustLogin->OnUserMustLogin());
    }
    void Check() {
        check.OnNext(Rx::unit);
        Settle();
    }
    // Which use cases answered, as their initials: K(orvane), V(alid), R(e-login), M(ust log in).
    std::string Answers() const {
        std::string answers;
        answers += std::string(korvaneUsers->Values().size(), 'K');
        answers += std::string(validUsers->Values().size(), 'V');
        answers += std::string(reloginUsers->Values().size(), 'R');
        answers += std::string(mustLoginEvents->Values().size(), 'M');
        return answers;
    }

    // Sets the local time the expiry rules are tested against. With 18:00 as now, the table below
    // stores sessions that end at 19:00 (valid), 17:00 (expired) and 18:00 (expiring now).
    ScopedLocalClock clock{LocalTime(2026, 12, 26, 18, 0, 0)};
    Rx::Subject<Rx::Unit> check;
    std::unique_ptr<KorvaneLogin> korvane;
    std::unique_ptr<UserAlreadyLogged> already;
    std::unique_ptr<ReloginUser> relogin;
    std::unique_ptr<UserMustLogin> mustLogin;
    std::unique_ptr<Recorder<User>> korvaneUsers, validUsers, reloginUsers;
    std::unique_ptr<Recorder<Rx::Unit>> mustLoginEvents;
};

// Stored credentials take precedence over a shared account, even when they have expired. A session
// ending exactly now counts as expired, and a shared account counts only when both its e-mail and
// its id are filled in.
TEST_F(SessionStartupTest, ExactlyOneUseCaseAnswersForEveryStoredAndSharedState) {
    enum class Stored { Valid, Expired, ExpiringNow, None };
    enum class Shared { Present, EmptyEmail, EmptyId, Absent };
    struct Case {
        const char* name;
        Stored stored;
        Shared sharedAccount;
        const char* answer;
    };
    const Case cases[] = {
        {"valid, shared", Stored::Valid, Shared::Present, "V"},
        {"valid, none shared", Stored::Valid, Shared::Absent, "V"},
        {"expired, shared", Stored::Expired, Shared::Present, "R"},
        {"expired, none shared", Stored::Expired, Shared::Absent, "R"},
        {"expiring now", Stored::ExpiringNow, Shared::Absent, "R"},
        {"none, shared", Stored::None, Shared::Present, "K"},
        {"none, empty shared e-mail", Stored::None, Shared::EmptyEmail, "M"},
        {"none, empty shared id", Stored::None, Shared::EmptyId, "M"},
        {"none, none shared", Stored::None, Shared::Absent, "M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Credentials, device state, errors and use cases start afresh for each row. The backend
        // keeps its accounts and its request log, which is why registrations are counted as a
        // difference and each row has its own e-mail.
        credentials->Clear();
        Native::Android::JavaVm::Device().Reset();
        errorsSeen.clear();
        Build();
        const auto registrationsBefore = RequestsTo("/devices").size();
        // The row number comes from the address of c inside the array, giving row0, row1 and so
        // on. The loop variable must therefore stay a reference; the address of a copy would not
        // lie in the array.
        const auto email = std::string("row") + std::to_string(&c - cases) + "@example.com";
        const auto id = AddDeviceUser(email);
        const auto now = LocalClock::Now();
        // For the None state no line here applies, and likewise for an absent shared account, so
        // those rows keep the emptied state from above.
        if (c.stored == Stored::Valid) StoreSignedIn(id, now + std::chrono::hours(1));
        if (c.stored == Stored::Expired) StoreSignedIn(id, now - std::chrono::hours(1));
        if (c.stored == Stored::ExpiringNow) StoreSignedIn(id, now);
        if (c.sharedAccount == Shared::Present) ShareAccount(email, installationId->id);
        if (c.sharedAccount == Shared::EmptyEmail) ShareAccount("", installationId->id);
        if (c.sharedAccount == Shared::EmptyId) ShareAccount(email, "");

        Check();
        EXPECT_EQ(Answers(), c.answer);
        // The message is evaluated only when the expectation fails, so front is not called on an
        // empty list.
        EXPECT_TRUE(errorsSeen.empty()) << ErrorTypeName(errorsSeen.front());
        const bool userAnswer = std::string(c.answer) != "M";
        EXPECT_EQ(credentials->Credentials().IsPresent(), userAnswer);
        EXPECT_EQ(RequestsTo("/devices").size() - registrationsBefore, userAnswer ? 1u : 0u)
            << "a user answer registers the device";
    }
}

// This path asks for a new push id at each check even though one is stored, and sends the new one
// without storing it. The re-login path in the next test does the opposite and uses the stored id.
TEST_F(SessionStartupTest, ValidCredentialsRegisterForPushAtEveryStartAndKeepTheStoredId) {
    const auto id = AddDeviceUser();
    const User stored = StoreSignedIn(id);
    credentials->SetNotificationId("stored-push-id");
    Check();
    Check();
    ASSERT_EQ(validUsers->Values().size(), 2u);
    EXPECT_EQ(validUsers->Values()[0], stored);
    EXPECT_EQ(push->registrations, 2);
    EXPECT_EQ(SentMember("/devices", "NotificationId"), push->token) << "the fresh id is the one sent";
    EXPECT_EQ(credentials->GetNotificationId(), "stored-push-id");
    EXPECT_EQ(credentials->Credentials().Value().Session, stored.Session) << "nothing is saved";
}

// The registration is made for the expired user, so the web client has to renew that session on
// the way. The re-login itself follows, which is why the log both begins and ends with an
// installation log-in.
TEST_F(SessionStartupTest, AReloginRegistersTheExpiredUserThenSavesTheNewOne) {
    const auto id = AddDeviceUser();
    const User expired = StoreSignedIn(id, LocalClock::Now() - std::chrono::minutes(1));
    credentials->SetNotificationId("stored-push-id");
    Check();
    ASSERT_EQ(reloginUsers->Values().size(), 1u);
    const User renewed = reloginUsers->Values()[0];
    EXPECT_EQ(renewed.Id, id);
    EXPECT_NE(renewed.Session, expired.Session);
    EXPECT_EQ(credentials->Credentials().Value().Session, renewed.Session);
    EXPECT_EQ(push->registrations, 0) << "the stored id is used";
    EXPECT_EQ(SentMember("/login-with-installation", "notificationId"), "stored-push-id");
    const auto& log = backend.Requests();
    std::vector<std::string> order;
    // Keeps the part after the last slash, so /ixtal/api/authentication/login-with-installation is
    // compared as login-with-installation.
    for (const auto& request : log) order.push_back(request.Path.substr(request.Path.rfind('/') + 1));
    EXPECT_EQ(order.front(), "login-with-installation") << "the web client renews the expired session first";
    EXPECT_EQ(order.back(), "login-with-installation") << "the re-login comes after the registration";
}

// The account knows only the other app's installation id, so the log-in has to send the shared id
// instead of this device's own, and the device is then registered under that same id.
TEST_F(SessionStartupTest, TheSharedAccountLogsInAndRegistersUnderTheOtherAppsInstallation) {
    const auto id = world.Accounts().AddUser({.Email = "ana@example.com", .InstallationIds = {"other-app-install"}});
    ShareAccount("ana@example.com", "other-app-install");
    Check();
    ASSERT_EQ(korvaneUsers->Values().size(), 1u);
    EXPECT_EQ(korvaneUsers->Values()[0].Id, id);
    EXPECT_EQ(SentMember("/login-with-installation", "installationId"), "other-app-install");
    EXPECT_EQ(SentMember("/devices", "InstallationId"), "other-app-install");
    EXPECT_EQ(credentials->GetNotificationId(), push->token) << "the registered id is stored";
    EXPECT_EQ(credentials->Credentials().Value().Id, id);
}

// The account has a password, so the installation log-in is refused. The log-in screen is not
// announced either, because a shared account is present; the error is the only outcome.
TEST_F(SessionStartupTest, ARefusedInstallationLogInWithNothingStoredIsUserHasPassword) {
    world.Accounts().AddUser(
        {.Email = "pat@example.com", .Password = std::string("secret-9"), .InstallationIds = {"other-app-install"}});
    ShareAccount("pat@example.com", "other-app-install");
    Check();
    EXPECT_EQ(Answers(), "");
    EXPECT_EQ(ErrorsOf<Services::UserHasPassword>(), 1);
    EXPECT_TRUE(RequestsTo("/devices").empty());
    EXPECT_TRUE(credentials->Credentials().IsAbsent());
}

// The log-in saves the user before the device registration is tried, so the 500 answer suppresses
// the event but does not undo the save.
TEST_F(SessionStartupTest, ARefusedRegistrationEmitsNoUserButKeepsWhatTheLogInSaved) {
    const auto id = world.Accounts().AddUser({.Email = "ana@example.com", .InstallationIds = {"other-app-install"}});
    ShareAccount("ana@example.com", "other-app-install");
    backend.Answer("POST", "/monolith/api/users/" + std::to_string(id) + "/devices",
                   Backend::Reply{500, R"({"message":"down"})"});
    Check();
    EXPECT_EQ(Answers(), "");
    EXPECT_EQ(ErrorsOf<Services::RegisterDeviceError>(), 1);
    EXPECT_TRUE(credentials->Credentials().IsPresent()) << "the log-in's save stays";
}

// With an expired session and no stored push id, the re-login must register for push, and that is
// made to fail. The stored user remains expired, so the second check takes the same path and
// succeeds.
TEST_F(SessionStartupTest, AFailingPushRegistrationEndsOnlyItsAttempt) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id, LocalClock::Now() - std::chrono::minutes(1));
    push->refuse = true;
    Check();
    EXPECT_EQ(Answers(), "");
    ASSERT_EQ(errorsSeen.size(), 1u);
    EXPECT_EQ(ErrorMessage(errorsSeen[0]), "push registration refused");
    push->refuse = false;
    Check();
    EXPECT_EQ(Answers(), "R") << "the next check is served";
}

// A shared account that cannot be read counts as none, so the log-in screen is announced. Two use
// cases are given the shared account, yet the failure is reported exactly once.
TEST_F(SessionStartupTest, AnUnreadableSharedAccountIsReportedAndTheWelcomeScreenIsDue) {
    Native::Android::SharedAccountPlugin::Device()->SetMail(Native::Android::ScriptedText::Failure("no manager"));
    Check();
    EXPECT_EQ(Answers(), "M");
    EXPECT_EQ(errorsSeen.size(), 1u);
}

}  // namespace
}  // namespace Korvane::Tallorin::Authentication::Domain
