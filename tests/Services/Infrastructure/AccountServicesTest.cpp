/*
 * Runs the log-in and user services against the fixture's backend and checks the requests they
 * send, the values they emit and the errors that HTTP statuses become. A test either sets up
 * accounts in world.Accounts() and lets the backend answer from them, or scripts the reply of one
 * path with backend.Answer. Run subscribes to a stream and returns a recorder of its values and
 * error, after which the backend's log tells what was sent. Calls that go through the
 * authenticated client need stored credentials first, from StoreSignedIn or credentials->Save.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/UnauthorizedError.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Services::Dtos::User;
using Web::Client::Error::HttpWebResponseError;
using Unit = Rx::Unit;

class AccountServicesTest : public Testing::ClientLayerFixture {
protected:
    // A call reduced to whether it ended with a value and the class of its error.
    struct Outcome {
        // False also for a stream that completes empty, so it marks a failure only together with a
        // non-null error.
        bool value = false;
        std::exception_ptr error;
    };
    // Runs the stream on the spot and drops its value type T, so that operations emitting
    // different types fit into one table or vector.
    template <class T>
    Outcome Outcome_(const Rx::Observable<T>& stream) {
        auto recorder = Run(stream);
        return {!recorder->Values().empty(), recorder->Error()};
    }
};

// Each operation's path and the error that an HTTP status becomes, after exactly one sending. The unauthenticated
// calls carry no bearer, so a 401 is never renewed; an authenticated call's 401 is, and here the renewal is refused
// too (the refresh token has expired), so that the 401 reaches the operation's mapping.
TEST_F(AccountServicesTest, HttpErrorsBecomeEachOperationsErrorAfterOneSending) {
    const auto id = AddDeviceUser();
    const auto user = StoreSignedIn(id);
    world.Accounts().ExpireRefreshTokens(id);
    struct Case {
        const char* name;
        std::string method;
        std::string path;
        int status;
        // A function and not a finished Outcome, because the request may go out only after the
        // loop has scripted the reply for this case.
        std::function<Outcome()> call;
        std::function<bool(const std::exception_ptr&)> expected;
    };
    // Builds a check for one error class. The argument is a null pointer used only for its type:
    // (InvalidPassword*)nullptr makes E InvalidPassword, and the pointer is never dereferenced.
    auto is = [](auto* type) {
        using E = std::remove_pointer_t<decltype(type)>;
        return [](const std::exception_ptr& e) { return IsError<E>(e); };
    };
    // Builds a check for a status that the operation passes on unmapped: the error must be an
    // HttpWebResponseError and hold the same code. For an error of another class, same stays false
    // and the check fails.
    auto http = [](int status) {
        return [status](const std::exception_ptr& e) {
            bool same = false;
            IfError<HttpWebResponseError>(e, [&](const auto& error) { same = error.StatusCode() == status; });
            return same;
        };
    };
    const std::string uid = std::to_string(id);
    // The mapping differs by operation. Login turns both 401 and 500 into InvalidPassword, while
    // CreateUser maps 401 to EmailError and lets 409 through as the plain HTTP error.
    // LoginWithInstallationId tells the two apart: 401 means UserHasPassword, 500 means
    // LoginError.
    const Case cases[] = {
        {"Login 401", "POST", "/ixtal/api/authentication/login-with-jwt", 401,
         [&] { return Outcome_(login->Login("ana@example.com", "pw")); }, is((InvalidPassword*)nullptr)},
        {"Login 500", "POST", "/ixtal/api/authentication/login-with-jwt", 500,
         [&] { return Outcome_(login->Login("ana@example.com", "pw")); }, is((InvalidPassword*)nullptr)},
        {"CreateUser 401", "POST", "/ixtal/api/users", 401,
         [&] { return Outcome_(login->CreateUser("n@example.com")); }, is((EmailError*)nullptr)},
        {"CreateUser 409", "POST", "/ixtal/api/users", 409,
         [&] { return Outcome_(login->CreateUser("n@example.com")); }, http(409)},
        {"LoginWithInstallationId 401", "POST", "/ixtal/api/authentication/login-with-installation", 401,
         [&] { return Outcome_(login->LoginWithInstallationId("ana@example.com", "i", "n")); },
         is((UserHasPassword*)nullptr)},
        {"LoginWithInstallationId 500", "POST", "/ixtal/api/authentication/login-with-installation", 500,
         [&] { return Outcome_(login->LoginWithInstallationId("ana@example.com", "i", "n")); },
         is((LoginError*)nullptr)},
        {"RegisterDevice 401", "POST", "/monolith/api/users/" + uid + "/devices", 401,
         [&] { return Outcome_(users->RegisterDevice(user, "i", "n")); }, is((Generic::UnauthorizedError*)nullptr)},
        {"RegisterDevice 500", "POST", "/monolith/api/users/" + uid + "/devices", 500,
         [&] { return Outcome_(users->RegisterDevice(user, "i", "n")); }, is((RegisterDeviceError*)nullptr)},
        {"UpdatePassword 401", "PUT", "/monolith/api/users/" + uid, 401,
         [&] { return Outcome_(users->UpdatePassword(user, "new-password")); },
         is((Generic::UnauthorizedError*)nullptr)},
        {"UpdatePassword 400", "PUT", "/monolith/api/users/" + uid, 400,
         [&] { return Outcome_(users->UpdatePassword(user, "x")); }, is((InvalidNewPasswordFormat*)nullptr)},
        {"ForgotPassword 401", "POST", "/monolith/api/reset-password", 401,
         [&] { return Outcome_(users->ForgotPassword("ana@example.com")); }, is((Generic::UnauthorizedError*)nullptr)},
        {"ForgotPassword 429", "POST", "/monolith/api/reset-password", 429,
         [&] { return Outcome_(users->ForgotPassword("ana@example.com")); },
         is((ForgotPasswordWithinFiveMinutes*)nullptr)},
        {"UserExists 401", "GET", "/monolith/api/search", 401, [&] { return Outcome_(users->UserExists("a@b.c")); },
         http(401)},
        {"GetUser 500", "GET", "/monolith/api/search", 500, [&] { return Outcome_(users->GetUser(4)); }, http(500)},
        {"GetFavorites 500", "GET", "/monolith/api/users/" + uid + "/favorites", 500,
         [&] { return Outcome_(users->GetFavorites(id)); }, http(500)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counts below are per case, and several cases share a path, so requests of the case
        // before must not remain in the log.
        backend.ClearLog();
        // Takes the place of the reply an earlier case set for the same method and path, as with
        // Login 401 followed by Login 500.
        backend.Answer(c.method, c.path, Reply{c.status, R"({"message":"refused"})"});
        const Outcome outcome = c.call();
        EXPECT_FALSE(outcome.value);
        EXPECT_TRUE(c.expected(outcome.error)) << ErrorTypeName(outcome.error) << ": " << ErrorMessage(outcome.error);
        // A refused renewal must not lead to a second sending, so even the authenticated 401 cases
        // show one request here.
        EXPECT_EQ(RequestsTo(c.path).size(), 1u);
        // Picks the authenticated 401 rows: RegisterDevice by its path and UpdatePassword by PUT.
        // "RegisterDevice 401" thus expects one request to /tokens, "ForgotPassword 401" none, and
        // a 500 none whatever the operation.
        const bool renewed = c.status == 401 && (c.path.find("/devices") != std::string::npos || c.method == "PUT");
        EXPECT_EQ(RequestsTo("/tokens").size(), renewed ? 1u : 0u);
    }
    // HTTP errors go to the caller alone. Not even the refused renewals put anything on the bus.
    EXPECT_TRUE(reported.empty());
}

TEST_F(AccountServicesTest, ARefusedInstallationLogInIsUserHasPasswordAlsoWithNothingStored) {
    // The password is what makes the backend refuse an installation log-in for this account.
    world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    auto refused = Run(login->LoginWithInstallationId("pat@example.com", installationId->id, ""));
    ASSERT_TRUE(refused->FailedWith<UserHasPassword>());
    // The error also records where it was raised, so renaming the member or moving the source file
    // changes what is expected here.
    IfError<UserHasPassword>(refused->Error(), [](const UserHasPassword& e) {
        EXPECT_EQ(e.Site().Member, "LoginWithInstallationId");
        EXPECT_EQ(e.Site().File, "Services/Infrastructure/HttpLoginService.cpp");
    });
    // The refusal is final: the log-in is sent once, with neither a renewal nor a repeat.
    EXPECT_EQ(backend.RequestCount(), 1u);
}

TEST_F(AccountServicesTest, AnAccountMadeFromAnEmailRegistersTheDeviceAndLogsInByItsInstallation) {
    auto created = Run(login->CreateUser("new@example.com"));
    ASSERT_EQ(created->Values().size(), 1u);
    const User madeUser = created->Values()[0];
    EXPECT_EQ(madeUser.Email, "new@example.com");
    EXPECT_EQ(madeUser.Username, "new");
    // rfind with position 0 is a starts-with test. The session of a created account still has the
    // cookie name in front, unlike the one a log-in returns further down.
    EXPECT_TRUE(madeUser.Session.rfind("qz_session=", 0) == 0) << madeUser.Session;
    // RegisterDevice is an authenticated call and would fail for want of credentials if the new
    // account were not stored first.
    credentials->Save(madeUser);

    // Not from this installation yet: refused, as a log-in error.
    auto early = Run(login->LoginWithInstallationId("new@example.com", installationId->id, "push"));
    // The same call succeeds below once the device is registered, so the order of these steps is
    // the point of the test.
    EXPECT_TRUE(early->FailedWith<LoginError>());

    auto registered = Run(users->RegisterDevice(madeUser, installationId->id, "push"));
    ASSERT_EQ(registered->Values().size(), 1u);
    const auto device = RequestsTo("/devices").at(0);
    // Compared as parsed JSON, so the order of the members does not matter. AccountType has to be
    // present with the value null; leaving it out would make the objects unequal.
    EXPECT_EQ(nlohmann::json::parse(device.Body), (nlohmann::json{{"CourierServiceType", "GCM"},
                                                                  {"Device", "ANDROID"},
                                                                  {"InstallationId", installationId->id},
                                                                  {"NotificationId", "push"},
                                                                  {"AccountType", nullptr}}));

    auto loggedIn = Run(login->LoginWithInstallationId("new@example.com", installationId->id, "push"));
    ASSERT_EQ(loggedIn->Values().size(), 1u);
    const User user = loggedIn->Values()[0];
    EXPECT_EQ(user.Id, madeUser.Id);
    EXPECT_FALSE(user.HasPassword);
    // The log-in opens a session of its own and does not hand back the one from the account's
    // creation.
    EXPECT_NE(user.Session, madeUser.Session);
    EXPECT_EQ(user.Session.find("qz_session="), std::string::npos) << "the body's session, without the cookie name";
    // 24 * 29 is 696 hours: the session must last more than 29 days from now, measured on
    // LocalClock.
    EXPECT_GT(user.ExpirationTime, LocalClock::Now() + std::chrono::hours(24 * 29));
    EXPECT_FALSE(user.jwt_token.empty());
}

TEST_F(AccountServicesTest, APasswordLogInReadsTheAccountAndAWrongPasswordIsInvalidPassword) {
    world.Accounts().AddUser({.Email = "pat@example.com",
                              .Password = std::string("secret-9"),
                              .Country = std::string("AR"),
                              .Language = std::string("ES")});
    // The account exists and only the last character of the password differs, so the refusal comes
    // from the password and not from an unknown e-mail.
    auto wrong = Run(login->Login("pat@example.com", "secret-8"));
    EXPECT_TRUE(wrong->FailedWith<InvalidPassword>());
    auto right = Run(login->Login("PAT@example.com", "secret-9"));
    ASSERT_EQ(right->Values().size(), 1u);
    const User user = right->Values()[0];
    EXPECT_TRUE(user.HasPassword);
    EXPECT_EQ(user.Country, "AR");
    EXPECT_EQ(user.DeviceLanguage, "ES");
    // The wrong attempt is in the log too, so back() is needed to get the successful one.
    const auto sent = RequestsTo("/login-with-jwt").back();
    // Compared as text, which fixes the order of the members and shows that the client sends the
    // e-mail as typed, without lowering its case.
    EXPECT_EQ(sent.Body, R"({"email":"PAT@example.com","password":"secret-9"})");
    EXPECT_TRUE(sent.Header("User-Agent"));
    EXPECT_FALSE(sent.Header("Authorization"));
}

// The steps build on each other: the accepted password change is what makes the installation
// log-in fail and the password log-in succeed afterwards.
TEST_F(AccountServicesTest, ThePasswordChangeAndResetFollowTheAccount) {
    const auto id = AddDeviceUser();
    const auto user = StoreSignedIn(id);
    EXPECT_TRUE(Run(users->UpdatePassword(user, "short"))->FailedWith<InvalidNewPasswordFormat>());
    ASSERT_EQ(Run(users->UpdatePassword(user, "long-enough"))->Values().size(), 1u);
    // back() is the accepted change, the last request to the user's path at this point.
    EXPECT_EQ(RequestsTo("/users/" + std::to_string(id)).back().Body, R"({"new_password":"long-enough"})");
    // With a password, the account no longer logs in by installation id.
    EXPECT_TRUE(
        Run(login->LoginWithInstallationId("ana@example.com", installationId->id, ""))->FailedWith<UserHasPassword>());
    EXPECT_EQ(Run(login->Login("ana@example.com", "long-enough"))->Values().size(), 1u);

    EXPECT_EQ(Run(users->ForgotPassword("ana@example.com"))->Values().size(), 1u);
    // Comes right after the first reset, hence within the five minutes in which the backend
    // refuses another.
    EXPECT_TRUE(Run(users->ForgotPassword("ana@example.com"))->FailedWith<ForgotPasswordWithinFiveMinutes>());
    // An unknown e-mail is answered as a known one.
    EXPECT_EQ(Run(users->ForgotPassword("nobody@example.com"))->Values().size(), 1u);
    // Three resets were asked for, yet this account got one mail: the second was refused and the
    // third named another address.
    EXPECT_EQ(world.Accounts().UserById(id)->ResetMails.size(), 1u);
}

TEST_F(AccountServicesTest, TheUserSearchTellsWhetherAnAccountExistsAndFindsAppUsersById) {
    const auto id = AddDeviceUser();
    EXPECT_EQ(Run(users->UserExists("ana@example.com"))->Values(), std::vector<bool>{true});
    EXPECT_EQ(Run(users->UserExists("nobody@example.com"))->Values(), std::vector<bool>{false});
    const auto sent = RequestsTo("/search");
    EXPECT_EQ(sent.at(0).Param("email"), Maybe<std::string>("ana@example.com"));
    EXPECT_FALSE(sent.at(0).Header("Authorization"));

    auto found = Run(users->GetUser(id));
    ASSERT_EQ(found->Values().size(), 1u);
    EXPECT_EQ(found->Values()[0].Username, "ana");
    // A user found by search carries no access token, unlike the one a log-in returns, so it
    // cannot serve as stored credentials.
    EXPECT_TRUE(found->Values()[0].jwt_token.empty());
    // No account has this id. An unknown user is an empty stream that completes, not an error, so
    // callers have to handle the case of no value.
    auto missing = Run(users->GetUser(id + 100));
    EXPECT_TRUE(missing->Completed());
    EXPECT_TRUE(missing->Values().empty());
}

TEST_F(AccountServicesTest, UserListsKeepTheAppUsersOfANonZeroIdInTheirOrder) {
    // Four entries cover the filter: id 0 is skipped although it is flagged as an app user, 17
    // qualifies, 18 is flagged as no app user, and 19 lacks the flag.
    backend.Answer("GET", "/monolith/api/search",
                   Reply{200, R"({"list":[{"id":0,"is_app_user":true},{"id":17,"username":"u17","is_app_user":true},
                                          {"id":18,"is_app_user":false},{"id":19,"username":"u19"}]})"});
    auto found = Run(users->GetUser(17));
    ASSERT_EQ(found->Values().size(), 1u);
    EXPECT_EQ(found->Values()[0].Id, 17);
    backend.Answer("GET", "/monolith/api/search", Reply{200, R"({"list":[{"id":18,"is_app_user":false}]})"});
    // UserExists goes by the list as received: the entry for 18 is no app user and still counts as
    // an existing account. GetUser applies the filter and finds nothing in the same answer.
    EXPECT_EQ(Run(users->UserExists("x@y.z"))->Values(), std::vector<bool>{true});
    EXPECT_TRUE(Run(users->GetUser(18))->Values().empty());
    backend.Answer("GET", "/monolith/api/search", Reply{200, R"({"list":[]})"});
    EXPECT_EQ(Run(users->UserExists("x@y.z"))->Values(), std::vector<bool>{false});
}

TEST_F(AccountServicesTest, FavouritesAreTheAccountsAndATransportFailureGivesNone) {
    const auto id = AddDeviceUser();
    const auto friendId = AddDeviceUser("bo@example.com");
    // Adds bo to the favourites of the signed-in account, which is the one whose list is read.
    world.Accounts().AddFavorite(id, friendId);
    StoreSignedIn(id);
    auto favorites = Run(users->GetFavorites(id));
    ASSERT_EQ(favorites->Values().size(), 1u);
    ASSERT_EQ(favorites->Values()[0].size(), 1u);
    EXPECT_EQ(favorites->Values()[0][0].Username, "bo");

    // The last field, true, makes the backend drop the connection instead of answering; the status
    // 200 never reaches the client.
    backend.Answer("GET", "/monolith/api/users/" + std::to_string(id) + "/favorites",
                   Reply{200, "", {}, "application/json", 0, true});
    auto dropped = Run(users->GetFavorites(id));
    // The braces hold one element, an empty list. The caller gets one value without users, not a
    // stream without values.
    EXPECT_EQ(dropped->Values(), std::vector<std::vector<User>>{{}});
    EXPECT_TRUE(dropped->Completed());

    // An unreachable network is told apart from a dropped connection: it fails the call and does
    // not pass as an empty list.
    facility.SetReachability([] { return false; });
    EXPECT_TRUE(Run(users->GetFavorites(id))->FailedWith<NoConnectionError>());
}

TEST_F(AccountServicesTest, WithoutNetworkEveryOperationFailsBeforeAnythingIsSent) {
    // Without stored credentials the authenticated calls would fail for that reason and never get
    // as far as the network check.
    const auto user = StoreSignedIn(AddDeviceUser());
    facility.SetReachability([] { return false; });
    // A braced list is evaluated from left to right and Outcome_ runs its stream at once, so the
    // calls have ended one after the other when the vector is built.
    const std::vector<Outcome> outcomes = {
        Outcome_(login->Login("a@b.c", "p")),
        Outcome_(login->CreateUser("a@b.c")),
        Outcome_(login->LoginWithInstallationId("a@b.c", "i", "n")),
        Outcome_(users->UserExists("a@b.c")),
        Outcome_(users->RegisterDevice(user, "i", "n")),
        Outcome_(users->UpdatePassword(user, "password")),
        Outcome_(users->ForgotPassword("a@b.c")),
        Outcome_(users->GetUser(1)),
    };
    for (const auto& outcome : outcomes) EXPECT_TRUE(IsError<NoConnectionError>(outcome.error));
    EXPECT_EQ(backend.RequestCount(), 0u);
    // Only the authenticated client's two calls report it.
    EXPECT_EQ(Reported<NoConnectionError>(), 2);
}

TEST_F(AccountServicesTest, ALogInAnswerThatLacksARequiredMemberFailsAndEmitsNothing) {
    // The session cookie is supplied, so that the failure comes from the body, which has an id and
    // an e-mail but not the rest of what a log-in reads.
    backend.Answer("POST", "/ixtal/api/authentication/login-with-jwt",
                   Reply{200, R"({"id":1,"email":"a@b.c"})", {{"Set-Cookie", "qz_session=s; Path=/"}}});
    auto failed = Run(login->Login("a@b.c", "p"));
    EXPECT_TRUE(failed->Values().empty());
    EXPECT_TRUE(failed->FailedWith<Json::Errors::ObjectNotFoundException>());
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
