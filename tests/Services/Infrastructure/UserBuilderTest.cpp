/*
 * Turns prepared web answers into User objects and checks which fields each kind of log-in fills,
 * where the session comes from and which errors a bad answer raises. Most tests build an
 * HttpWebResponse in memory with Answer and hand it to UserBuilder::Read. Others call the single
 * steps themselves, starting with GetUserBuilder and ending with ToUser, and the last one receives
 * the answer from a test backend through the web client. Join date, default expiry and default
 * country depend on the clock and the locale, so UserBuilderTest fixes both.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Native/DeviceInfoLibrary.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Services/Infrastructure/UserBuilder.h"
#include "Support/Recorder.h"
#include "Support/ScopedEnvironment.h"
#include "Support/ScopedLocalClock.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Services::Dtos::User;
using Kind = UserBuilder::LoginKind;
using Korvane::Testing::LocalTime;
using Web::Client::HttpWebResponse;
using Web::Client::OrderedMap;

// The session in this body says from-body while the cookie that Answer adds says from-header, so a
// result shows which of the two was read. The two flags mix a JSON boolean with the text "False"
// to cover both spellings in one answer.
const std::string kFullAnswer = R"({
    "id": 31, "username": "ann", "email": "ann@x.test",
    "facebook_name": "Ann F", "facebook_id": "1015", "fb_show_name": true, "fb_show_picture": "False",
    "jwt_token": "jwt-1", "refresh_token": "refresh-1",
    "country": "AR", "language": "es", "has_pass": true,
    "session": {"session": "qz_session=from-body", "expirationTime": "05/21/2024 13:45:10 +0000"}})";

// An empty cookie leaves the Set-Cookie header out altogether instead of sending an empty one. The
// default carries a Path attribute that must not turn up in the session.
HttpWebResponse Answer(const std::string& body, const std::string& cookie = "qz_session=from-header; Path=/") {
    auto headers = std::make_shared<OrderedMap>();
    if (!cookie.empty()) headers->Set("Set-Cookie", cookie);
    return HttpWebResponse(200, body, nullptr, headers);
}

// Device() is reached through a static call and keeps the answers a test gives it, so it is reset
// on both sides of a test. The clock and locale members are built before SetUp and destroyed after
// TearDown, which keeps them in force for the whole test.
class UserBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { Native::DeviceInfoLibrary::Device().Reset(); }
    void TearDown() override { Native::DeviceInfoLibrary::Device().Reset(); }
    // Values counted from now start at 1 May 2024, 09:00 local time.
    Korvane::Testing::ScopedLocalClock clock{LocalTime(2024, 5, 1, 9, 0, 0)};
    // The region part, MX, is the country expected when an answer names none.
    Korvane::Testing::ScopedDeviceLocale locale{"es_MX.UTF-8"};
};

// Which steps each kind of log-in applies shows in the fields they fill.
TEST_F(UserBuilderTest, EachKindOfLogInAppliesItsSteps) {
    // An empty country also marks the kinds that skip the extended data; the language check below
    // relies on that.
    struct Case {
        Kind kind;
        std::string session;
        std::string country;
        bool hasPassword;
        DateTime expiration;
    };
    // Kinds that do not read the expiry get the fixed clock's time plus 30 days: 1 May 09:00
    // becomes 31 May 09:00.
    const auto monthAhead = LocalTime(2024, 5, 31, 9, 0, 0);
    // The answer's 13:45:10 +0000 is expected as 13:45:10 local time: the offset is not applied.
    const auto answered = LocalTime(2024, 5, 21, 13, 45, 10);
    // All rows read the same full answer, so a difference comes from the kind alone. Installation
    // takes the session from the body, the others from the header. AccountCreation and Apple leave
    // country, language, password flag and expiry at their defaults although the answer holds
    // them.
    const Case cases[] = {
        {Kind::EmailAndPassword, "qz_session=from-header", "AR", true, answered},
        {Kind::Installation, "qz_session=from-body", "AR", true, answered},
        {Kind::AccountCreation, "qz_session=from-header", "", false, monthAhead},
        {Kind::Facebook, "qz_session=from-header", "AR", true, answered},
        {Kind::Apple, "qz_session=from-header", "", false, monthAhead},
    };
    for (const auto& c : cases) {
        // The trace shows the kind as its number, since an enum class does not print by itself.
        SCOPED_TRACE(static_cast<int>(c.kind));
        const User user = UserBuilder::Read(c.kind, Answer(kFullAnswer));
        EXPECT_EQ(user.Id, 31);
        EXPECT_EQ(user.Username, "ann");
        EXPECT_EQ(user.Email, "ann@x.test");
        EXPECT_EQ(user.FacebookName, "Ann F");
        EXPECT_EQ(user.FacebookId, "1015");
        EXPECT_TRUE(user.IsShowingFacebookName);
        EXPECT_FALSE(user.IsShowingFacebookAvatar);
        EXPECT_EQ(user.jwt_token, "jwt-1");
        EXPECT_EQ(user.refresh_token, "refresh-1");
        EXPECT_EQ(user.Session, c.session);
        EXPECT_EQ(user.Country, c.country);
        // With country "AR" the language must be "es"; with an empty country the extended data was
        // skipped and the language must be empty too.
        EXPECT_EQ(user.DeviceLanguage, c.country.empty() ? "" : "es");
        EXPECT_EQ(user.HasPassword, c.hasPassword);
        EXPECT_EQ(user.ExpirationTime, c.expiration);
        // The join date is the fixed clock's time for all five kinds; it is not read from the
        // answer.
        EXPECT_EQ(user.JoinDate, LocalTime(2024, 5, 1, 9, 0, 0));
    }
}

TEST_F(UserBuilderTest, TheStepsComposeAsStreamSteps) {
    // Each step takes what the one before returns, so they fit Select without a wrapper. This
    // chain ends with the body's session although the answer also has a cookie header, the same
    // outcome as Installation in the table above.
    Korvane::Testing::Recorder<User> users(Rx::Observable<HttpWebResponse>::Return(Answer(kFullAnswer))
                                               .Select(UserBuilder::GetUserBuilder)
                                               .Select(UserBuilder::WithBasicData)
                                               .Select(UserBuilder::WithExtendedData)
                                               .Select(UserBuilder::WithExpirationTime)
                                               .Select(UserBuilder::WithCookie)
                                               .Select(UserBuilder::ToUser));
    // ASSERT rather than EXPECT, because the next line reads element 0.
    ASSERT_EQ(users.Values().size(), 1u);
    EXPECT_EQ(users.Values()[0].Session, "qz_session=from-body");

    // The body has an id but no username, so a step throws inside Select. The exception has to
    // arrive as the stream's error.
    Korvane::Testing::Recorder<User> failing(Rx::Observable<HttpWebResponse>::Return(Answer(R"({"id": 1})"))
                                                 .Select(UserBuilder::GetUserBuilder)
                                                 .Select(UserBuilder::WithBasicData)
                                                 .Select(UserBuilder::ToUser));
    EXPECT_TRUE(failing.Values().empty()) << "no half-read user";
    EXPECT_TRUE(IsError<Json::Errors::ObjectNotFoundException>(failing.Error()));
}

TEST_F(UserBuilderTest, TheSessionIsTheCookieOfTheHeaderWithoutItsAttributes) {
    // Holds just what AccountCreation and Apple need, with no session in it, so the session can
    // only come from the header.
    const std::string body =
        R"({"id": 1, "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false})";
    // The session is the text before the first semicolon, name included. A header that starts with
    // a semicolon gives an empty session and no error.
    const std::pair<std::string, std::string> cases[] = {
        {"qz_session=abc; Path=/; HttpOnly", "qz_session=abc"},
        {"qz_session=abc", "qz_session=abc"},
        {";x", ""},
    };
    for (const auto& [header, session] : cases) {
        SCOPED_TRACE(header);
        EXPECT_EQ(UserBuilder::Read(Kind::AccountCreation, Answer(body, header)).Session, session);
    }
    auto lowerCase = std::make_shared<OrderedMap>(OrderedMap{{"set-cookie", "qz_session=lower; Secure"}});
    EXPECT_EQ(UserBuilder::Read(Kind::Apple, HttpWebResponse(200, body, nullptr, lowerCase)).Session,
              "qz_session=lower")
        << "header names are not case-sensitive";
    // No cookie at all is an error, unlike the empty one above. The first call has a header map
    // without Set-Cookie, the second a response built without headers.
    EXPECT_THROW(UserBuilder::Read(Kind::Apple, Answer(body, "")), AnswerFormatError);
    EXPECT_THROW(UserBuilder::Read(Kind::Apple, HttpWebResponse(200, body)), AnswerFormatError);
}

TEST_F(UserBuilderTest, BooleansAreTheWordsTrueAndFalseInAnyCase) {
    struct Case {
        // Raw JSON that is pasted into the body, so quotes inside it make it a text: true is a
        // boolean, "TRUE" in quotes is a text.
        std::string value;
        bool reads;
        bool expected;
    };
    // Blanks around the word are ignored, but numbers, null, the empty text and objects are
    // refused. Where reads is false, the expected value is not looked at.
    const Case cases[] = {
        {"true", true, true},        {"false", true, false},  {R"("TRUE")", true, true}, {R"("fAlSe")", true, false},
        {R"(" true ")", true, true}, {"1", false, false},     {"0", false, false},       {R"("yes")", false, false},
        {"null", false, false},      {R"("")", false, false}, {"{}", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The flag under test stands last so that the value and the closing brace can simply be
        // appended.
        const std::string body =
            R"({"id": 1, "username": "a", "email": "e", "fb_show_picture": false, "fb_show_name": )" + c.value + "}";
        if (c.reads) {
            EXPECT_EQ(UserBuilder::Read(Kind::AccountCreation, Answer(body)).IsShowingFacebookName, c.expected);
        } else {
            EXPECT_THROW(UserBuilder::Read(Kind::AccountCreation, Answer(body)), AnswerFormatError);
        }
    }
}

TEST_F(UserBuilderTest, RequiredMembersFailTheStepOptionalOnesStayEmpty) {
    // Has no braces, so that the cases below can append further members before closing the object.
    const std::string basic =
        R"("id": "31", "username": "ann", "email": "e", "fb_show_name": false, "fb_show_picture": false)";
    const User user = UserBuilder::Read(Kind::AccountCreation, Answer("{" + basic + "}"));
    EXPECT_EQ(user.Id, 31) << "a number may come as a text";
    EXPECT_EQ(user.jwt_token, "");
    EXPECT_EQ(user.refresh_token, "");
    EXPECT_EQ(user.FacebookName, "");
    EXPECT_EQ(user.FacebookId, "");
    // A null token reads like an absent one, as the empty text.
    EXPECT_EQ(UserBuilder::Read(Kind::Apple, Answer("{" + basic + R"(, "jwt_token": null})")).jwt_token, "");

    // The expected exception type differs from row to row, while EXPECT_THROW needs it at compile
    // time; hence a predicate over the caught exception.
    struct Case {
        std::string name;
        std::string body;
        std::function<bool(const std::exception_ptr&)> is;
    };
    // Two failures are kept apart: a member that is absent, and one that is there but cannot be
    // converted.
    const auto missing = [](const std::exception_ptr& e) { return IsError<Json::Errors::ObjectNotFoundException>(e); };
    const auto malformed = [](const std::exception_ptr& e) { return IsError<AnswerFormatError>(e); };
    // Each row drops or spoils one member of an otherwise readable body. The id
    // 92233720368547758070 is ten times the largest signed 64-bit number, so it must fail instead
    // of wrapping round.
    const std::vector<Case> cases = {
        {"no id", R"({"username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false})", missing},
        {"no username", R"({"id": 1, "email": "e", "fb_show_name": false, "fb_show_picture": false})", missing},
        {"no email", R"({"id": 1, "username": "a", "fb_show_name": false, "fb_show_picture": false})", missing},
        {"no picture flag", R"({"id": 1, "username": "a", "email": "e", "fb_show_name": false})", missing},
        {"an id of words",
         R"({"id": "one", "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false})", malformed},
        {"an id beyond 64 bits",
         R"({"id": 92233720368547758070, "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false})",
         malformed},
        {"a fractional id",
         R"({"id": 1.5, "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false})", malformed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            UserBuilder::Read(Kind::AccountCreation, Answer(c.body));
            // Reached only when nothing was thrown; without it a body that reads after all would
            // pass unnoticed.
            ADD_FAILURE() << "read a user";
        } catch (...) {
            EXPECT_TRUE(c.is(std::current_exception())) << ErrorTypeName(std::current_exception());
        }
    }
    EXPECT_THROW(UserBuilder::Read(Kind::EmailAndPassword, Answer("{" + basic + R"(, "session": {}})")),
                 Json::Errors::ObjectNotFoundException)
        << "the extended data needs has_pass";
    EXPECT_THROW(UserBuilder::Read(Kind::Installation, Answer("{" + basic + R"(, "has_pass": true})")),
                 Json::Errors::ObjectNotFoundException)
        << "the expiry needs the session object";
    // A session that is a text instead of an object raises a different error from a missing one.
    EXPECT_THROW(UserBuilder::Read(Kind::Installation, Answer("{" + basic + R"(, "has_pass": true, "session": "x"})")),
                 Json::Errors::InvalidObjectTypeException);
    // Text that is not JSON and valid JSON whose top level is an array fail with the same reader
    // error.
    EXPECT_THROW(UserBuilder::Read(Kind::Apple, Answer("not json")), Json::JsonReaderException);
    EXPECT_THROW(UserBuilder::Read(Kind::Apple, Answer("[1]")), Json::JsonReaderException);
}

TEST_F(UserBuilderTest, TheExpiryIsReadInTheStoredDateFormWhateverFollowsIt) {
    // Stops inside the open quotes of expirationTime; each use appends the date text and then the
    // closing quote and braces.
    const std::string start =
        R"({"id": 1, "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false, "has_pass": false,
            "session": {"session": "s", "expirationTime": ")";
    // The first 19 characters decide, for example "05/21/2024 13:45:10". A zone or words after
    // them change nothing, and the time is taken as local.
    const std::pair<std::string, DateTime> accepted[] = {
        {"05/21/2024 13:45:10", LocalTime(2024, 5, 21, 13, 45, 10)},
        {"05/21/2024 13:45:10 +0000", LocalTime(2024, 5, 21, 13, 45, 10)},
        {"12/31/2099 23:59:59 UTC extra words", LocalTime(2099, 12, 31, 23, 59, 59)},
        {"01/01/0001 00:00:00", SmallestDate},
        // "Never": held as it is, not cut to the year 2262.
        {"12/31/9999 23:59:59 +0000", LocalTime(9999, 12, 31, 23, 59, 59)},
    };
    for (const auto& [text, expected] : accepted) {
        SCOPED_TRACE(text);
        EXPECT_EQ(UserBuilder::Read(Kind::EmailAndPassword, Answer(start + text + R"("}})")).ExpirationTime, expected);
    }
    // Refused are single-digit parts, a missing time, another order of parts, the empty text, a
    // second space, 30 February and hour 24. The date must fit the form exactly and also exist.
    for (const char* refused : {"5/21/2024 1:45:10 PM", "05/21/2024", "2024-05-21T13:45:10Z", "",
                                "05/21/2024  13:45:10", "02/30/2024 10:00:00", "05/21/2024 24:00:00"}) {
        SCOPED_TRACE(refused);
        EXPECT_THROW(UserBuilder::Read(Kind::EmailAndPassword, Answer(start + refused + R"("}})")),
                     Generic::DateFormatError);
    }
}

TEST_F(UserBuilderTest, CountryAndLanguageComeFromTheDeviceWhenTheAnswerLacksThem) {
    // Given in lower case; the language is expected in upper case where the device library is
    // used.
    Native::DeviceInfoLibrary::Device().Answer("getLanguage", "pt");
    const std::string start =
        R"({"id": 1, "username": "a", "email": "e", "fb_show_name": false, "fb_show_picture": false, "has_pass": false)";
    // Runs the extended-data step without the cookie and expiry steps, so the bodies need neither
    // a header nor a session object.
    const auto read = [](const std::string& body) {
        return UserBuilder::ToUser(
            UserBuilder::WithExtendedData(UserBuilder::WithBasicData(UserBuilder::GetUserBuilder(Answer(body)))));
    };
    const User fromDevice = read(start + "}");
    EXPECT_EQ(fromDevice.Country, "MX") << "the device locale's region";
    // The device library answers on Android; elsewhere the device information does not know the language.
    const std::string deviceLanguage = Generic::kBuildPlatform == Generic::BuildPlatform::Android ? "PT" : "UNKNOWN";
    EXPECT_EQ(fromDevice.DeviceLanguage, deviceLanguage);

    const User nulls = read(start + R"(, "country": null, "language": null})");
    EXPECT_EQ(nulls.Country, "") << "a null country is the empty text, not the device's";
    EXPECT_EQ(nulls.DeviceLanguage, "");

    // Replaces the fixture's locale from here on. "C" names no region, so the country stays empty.
    Korvane::Testing::ScopedDeviceLocale plain("C");
    const User noRegion = read(start + "}");
    EXPECT_EQ(noRegion.Country, "");
}

// Does not derive from UserBuilderTest and lacks its clock and locale members, so the test
// compares only values that the answer itself carries.
class UserBuilderOverHttpTest : public Korvane::Testing::TestBackendFixture {};

TEST_F(UserBuilderOverHttpTest, ReadsTheLogInAnswerAsTheBackendSendsIt) {
    // The cookie value wire occurs nowhere in the body, so finding it proves that the header
    // survived the trip.
    backend.Answer("POST", "/api/authentication/login-with-installation",
                   Backend::Reply{200, kFullAnswer, {{"Set-Cookie", "qz_session=wire; Path=/; HttpOnly"}}});
    auto client = Web::Client::ReactiveWebClient::Create();
    // Read takes two arguments and Select passes one, so a lambda fixes the kind. The kind decides
    // and not the address: the path is the installation log-in, yet EmailAndPassword takes the
    // session from the header.
    Korvane::Testing::Recorder<User> users(
        client->Post(backend.BaseUrl() + "/api/authentication/login-with-installation")
            ->Send(std::string("{}"))
            .Select(
                [](const HttpWebResponse& response) { return UserBuilder::Read(Kind::EmailAndPassword, response); }));
    // The answer arrives asynchronously; the values may be read only once the stream has ended.
    PumpUntil([&] { return users.Ended(); });
    ASSERT_EQ(users.Values().size(), 1u);
    EXPECT_EQ(users.Values()[0].Session, "qz_session=wire");
    EXPECT_EQ(users.Values()[0].Id, 31);
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
