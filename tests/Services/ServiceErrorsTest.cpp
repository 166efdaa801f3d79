/*
 * Checks the text, type name, cause and call site that the service errors carry. The errors travel
 * as std::exception_ptr, so the tests look into them with ErrorTypeName, ErrorMessage, IsError and
 * IfError instead of catching them. Expected messages use either the fixed place F or a line
 * number computed from __LINE__ beside the code under test. The last tests cover how a CallSite is
 * derived from compiler source locations and shortened for display.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Web/Errors.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services {
namespace {

using Infrastructure::NoConnectionError;
using Infrastructure::RenegotiateTokenException;

// The messages print these three values as file/member line:number. The string located in the
// first test spells the same values out by hand, so a change here has to be made there too.
const CallSite F{"Services/Infrastructure/HttpDashboardService.cpp", "FetchMatches", 88};

// Its status and body are read back in the cause test. In the message table it shows what a
// wrapping error leaves out: FetchMatchesError built on it ends after the place, with no "boom".
std::exception_ptr ServerError() {
    return MakeError<Web::Client::Error::HttpWebResponseError>(500, "boom", nullptr, nullptr);
}

// The error is held as a factory, not as a finished object, so that its constructor runs inside
// the loop, under the trace that names the row.
struct MessageCase {
    std::string type;
    std::function<std::exception_ptr()> make;
    std::string message;
};

TEST(ServiceErrorsTest, MessagesAndClassNames) {
    // Trailing blanks count in the comparison. A located message without detail ends in "line:88 "
    // with a space, and UserHasPassword with an empty detail still ends in its separator,
    // "line:88. ".
    const std::string located = "Services/Infrastructure/HttpDashboardService.cpp/FetchMatches line:88";
    // Types listed twice can be built with a cause and a place, which gives the located text, or
    // with nothing, which gives an empty message. AppleLoginError appends the message of its cause
    // ("X"), while AppleLinkError keeps its fixed text. Several match errors share the prefix
    // "error fetching matches: ", so the type name is what tells them apart.
    const std::vector<MessageCase> cases = {
        {"AppleLinkError", [] { return MakeError<AppleLinkError>(ServerError()); }, "Error: Apple link Error"},
        {"AppleLoginError", [] { return MakeError<AppleLoginError>(MakeError<Korvane::Error>("X")); },
         "Error: Apple login Error: X"},
        {"CouldNotFetchTutorialData", [] { return MakeError<CouldNotFetchTutorialData>("timeout", F); },
         "error fetching tutorial data: " + located + ". timeout"},
        {"FetchAvatarError", [] { return MakeError<FetchAvatarError>(); }, ""},
        {"FetchMatchesError", [] { return MakeError<FetchMatchesError>(ServerError(), F); },
         "error fetching matches: " + located + " "},
        {"FetchProfileError", [] { return MakeError<FetchProfileError>(ServerError(), F); },
         "error fetching profile: " + located + " "},
        {"FetchProfileError", [] { return MakeError<FetchProfileError>(); }, ""},
        {"MatchNotFoundError", [] { return MakeError<MatchNotFoundError>(F); },
         "error fetching matches: " + located + " "},
        {"MultipleRandomMatches", [] { return MakeError<MultipleRandomMatches>(F); },
         "error fetching matches: " + located + " "},
        {"RandomGamesDoNotExists", [] { return MakeError<RandomGamesDoNotExists>(F); },
         "error fetching matches: " + located + " "},
        {"LanguageMatchError", [] { return MakeError<LanguageMatchError>(F); },
         "error fetching matches: " + located + " "},
        {"RegisterDeviceError", [] { return MakeError<RegisterDeviceError>(); }, ""},
        {"ToggleFacebookAvatarError", [] { return MakeError<ToggleFacebookAvatarError>(ServerError(), F); },
         "error fetching profile: " + located + " "},
        {"ToggleFacebookAvatarError", [] { return MakeError<ToggleFacebookAvatarError>(); }, ""},
        {"ToggleFacebookNameError", [] { return MakeError<ToggleFacebookNameError>(ServerError(), F); },
         "error fetching profile: " + located + " "},
        {"ToggleFacebookNameError", [] { return MakeError<ToggleFacebookNameError>(); }, ""},
        {"UnlinkWithFacebookError", [] { return MakeError<UnlinkWithFacebookError>(); }, ""},
        {"UserHasPassword", [] { return MakeError<UserHasPassword>("", F); }, "User has password: " + located + ". "},
        {"UserHasPassword", [] { return MakeError<UserHasPassword>("401", F); },
         "User has password: " + located + ". 401"},
        {"NoConnectionError", [] { return MakeError<NoConnectionError>("https://x.test/api/users"); }, ""},
        {"RenegotiateTokenException", [] { return MakeError<RenegotiateTokenException>(); },
         "Could not renegotiate token."},
        {"EmailError", [] { return MakeError<EmailError>(); }, ""},
        {"ForgotPasswordWithinFiveMinutes", [] { return MakeError<ForgotPasswordWithinFiveMinutes>(); }, ""},
        {"InvalidNewPasswordFormat", [] { return MakeError<InvalidNewPasswordFormat>(); }, ""},
        {"InvalidPassword", [] { return MakeError<InvalidPassword>(); }, ""},
        {"LoginError", [] { return MakeError<LoginError>(); }, ""},
        {"UserCancelLinkWithFacebook", [] { return MakeError<UserCancelLinkWithFacebook>(); }, ""},
        {"UserCancelLogin", [] { return MakeError<UserCancelLogin>(); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto error = c.make();
        // The expected name is the bare class name, without its namespaces, even for the types
        // that come from Infrastructure.
        EXPECT_EQ(ErrorTypeName(error), c.type);
        EXPECT_EQ(ErrorMessage(error), c.message);
    }
}

TEST(ServiceErrorsTest, OnlyTheLogInErrorsAreAuthenticationErrors) {
    // IsError is asked for a base class here, so it has to accept derived types. The seven rows
    // marked true derive from AuthenticationError, and all twelve have to count as ServiceError,
    // including the two Infrastructure errors.
    const std::vector<std::pair<std::exception_ptr, bool>> cases = {
        {MakeError<EmailError>(), true},
        {MakeError<ForgotPasswordWithinFiveMinutes>(), true},
        {MakeError<InvalidNewPasswordFormat>(), true},
        {MakeError<InvalidPassword>(), true},
        {MakeError<LoginError>(), true},
        {MakeError<UserCancelLinkWithFacebook>(), true},
        {MakeError<UserCancelLogin>(), true},
        {MakeError<UserHasPassword>("", F), false},
        {MakeError<RegisterDeviceError>(), false},
        {MakeError<NoConnectionError>("u"), false},
        {MakeError<RenegotiateTokenException>(), false},
        {MakeError<FetchMatchesError>(ServerError(), F), false},
    };
    for (const auto& [error, isAuthentication] : cases) {
        SCOPED_TRACE(ErrorTypeName(error));
        EXPECT_EQ(IsError<AuthenticationError>(error), isAuthentication);
        EXPECT_TRUE(IsError<ServiceError>(error));
    }
}

TEST(ServiceErrorsTest, AnErrorRaisedInPlaceOfAnotherKeepsItAsItsCause) {
    const FetchMatchesError error(ServerError(), F);
    // IfError runs the lambda when the type matches. If the cause were lost or of another type,
    // the expectations inside would be skipped silently, and this flag turns that into a failure.
    bool reached = false;
    IfError<Web::Client::Error::HttpWebResponseError>(error.Cause(), [&](const auto& http) {
        reached = true;
        EXPECT_EQ(http.StatusCode(), 500);
        EXPECT_EQ(http.Body(), "boom");
    });
    EXPECT_TRUE(reached);
    EXPECT_EQ(error.Site(), F);

    const AppleLoginError apple(MakeError<Korvane::Error>("inner"));
    EXPECT_EQ(ErrorMessage(apple.Cause()), "inner");
    // An error raised on its own has a null cause. Code that follows causes has to check for that,
    // because std::rethrow_exception must not be given a null pointer.
    EXPECT_EQ(RegisterDeviceError().Cause(), nullptr);
}

// The raiser's place comes from its source location: the file below src/ and the bare name of the function.
TEST(ServiceErrorsTest, LocatedErrorsNameTheirRaiser) {
    // The next line has to stay directly below this one, since the default constructor records the
    // place where it is called. Anything inserted between the two makes the expected number wrong.
    const auto line = __LINE__ + 1;
    const MatchNotFoundError error;
    // GoogleTest turns the body of a TEST into a member function with this name.
    EXPECT_EQ(error.Site().Member, "TestBody");
    EXPECT_EQ(error.Site().Line, static_cast<std::uint32_t>(line));
    EXPECT_EQ(error.Site().File, "ServiceErrorsTest.cpp");

    struct Case {
        const char* file;
        const char* function;
        CallSite expected;
    };
    // Function strings look as GCC and Clang write them, with return type and parameters. The name
    // has to be found although both can contain spaces and "::": the first row must give
    // CreateMatch, not MatchFetched or string. A lambda is reported under the function around it,
    // so the third row gives G. Paths lose everything up to and including src/.
    const Case cases[] = {
        {"/home/dev/tallorin/src/Services/Infrastructure/HttpMatchService.cpp",
         "Korvane::Rx::Observable<Korvane::Tallorin::Services::Dtos::MatchFetched> "
         "Korvane::Tallorin::Services::Infrastructure::HttpMatchService::CreateMatch(const std::string&, int64_t)",
         {"Services/Infrastructure/HttpMatchService.cpp", "CreateMatch", 0}},
        {"src/a/b.cpp", "void F()", {"a/b.cpp", "F", 0}},
        {"x.cpp", "auto Ns::G()::<lambda(const std::exception_ptr&)>", {"x.cpp", "G", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        EXPECT_EQ(CallSite::From(c.file, c.function, 0), c.expected);
    }
}

TEST(ServiceErrorsTest, APlaceNamedForItsOperationKeepsTheCallersFileAndLine) {
    // Of takes the file and line of its caller and replaces just the member name, so this line too
    // must stay directly above the call.
    const auto line = __LINE__ + 1;
    const auto site = CallSite::Of("FetchMatches");
    EXPECT_EQ(site, (CallSite{"ServiceErrorsTest.cpp", "FetchMatches", static_cast<std::uint32_t>(line)}));
    // The error is constructed further down than the site, yet its message shows the site's line.
    // A place that is passed in wins over the place of construction.
    EXPECT_EQ(MatchNotFoundError(site).what(),
              "error fetching matches: ServiceErrorsTest.cpp/FetchMatches line:" + std::to_string(line) + " ");
}

// Only the last name's extension goes; a dot in a folder's name is no extension.
TEST(ServiceErrorsTest, WithoutTheExtensionOnlyTheFilesOwnIsDropped) {
    // Cutting at the last dot of the whole path would turn "v1.2/Makefile" into "v1". The dot has
    // to be looked for after the last slash, and of "archive.tar.gz" just ".gz" goes.
    const std::pair<const char*, const char*> cases[] = {
        {"Metagame/Infrastructure/HttpShopService.cpp", "Metagame/Infrastructure/HttpShopService"},
        {"Dashboard/Missions/EngineMissionService.cpp", "Dashboard/Missions/EngineMissionService"},
        {"archive.tar.gz", "archive.tar"},
        {"v1.2/Makefile", "v1.2/Makefile"},
        {"Makefile", "Makefile"},
        {"", ""},
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        const CallSite site{file, "Trade", 41};
        // The result is a new CallSite with the same member and line, and the const original stays
        // as it was.
        EXPECT_EQ(site.WithoutExtension(), (CallSite{expected, "Trade", 41}));
    }
}

TEST(ServiceErrorsTest, NoConnectionKeepsTheRefusedUrl) {
    // The message of this error is empty, as the table above shows, so the address has to be read
    // through Url().
    EXPECT_EQ(NoConnectionError("https://x.test/api/users/5").Url(), "https://x.test/api/users/5");
}

}  // namespace
}  // namespace Korvane::Tallorin::Services
