#include <gtest/gtest.h>

#include <string>

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpWebRequest.h"
#include "Foundation/Web/LogEntries.h"

namespace Korvane::Web::Client {
namespace {

// The request service of the engine never fails with an error status, but another service may.
TEST(LogEntriesTest, AnErrorStatusFailureHasTheResponseLayoutUnderItsOwnPrefix) {
    auto request = HttpWebRequest::Delete("http://h/x", nullptr);
    request->AddQueryParam("sessionToken", "abcdefghijklmnopq");
    auto error = std::make_exception_ptr(Error::HttpWebResponseError(HttpWebResponse(409, R"({"password":"p"})")));
    EXPECT_EQ(LogEntries::Failure(*request, error),
              Maybe<std::string>("[RES ERROR] DELETE -> http://h/x?sessionToken=abcdefghij...%20"
                                 "\n-----STATUS-CODE------\n409 Conflict\n--------BODY----------\n"
                                 R"({"password":"... "})"
                                 "\n\n"));
}

TEST(LogEntriesTest, OnlyTransportFailuresHaveTheUnreachableEntry) {
    auto request = HttpWebRequest::Get("http://h/x", nullptr);
    const std::string unreachable = "Could not reach http://h/x .Check connection.";
    EXPECT_EQ(LogEntries::Failure(*request, std::make_exception_ptr(Error::NetworkException("down"))),
              Maybe<std::string>(unreachable));
    EXPECT_EQ(LogEntries::Failure(*request, std::make_exception_ptr(NetworkNotReachable())),
              Maybe<std::string>(unreachable));
    EXPECT_TRUE(LogEntries::Failure(*request, std::make_exception_ptr(
                                                  Error::HttpMethodNotSupportedException(Methods::HttpMethod::Patch)))
                    .IsAbsent());
}

TEST(LogEntriesTest, SecretsAreCutToTenCharactersOrHiddenWhenShorter) {
    const std::pair<std::string, std::string> cases[] = {
        {"0123456789abc", "0123456789... "}, {"0123456789", "... "}, {"", "... "}, {"ñññññññññññ", "ññññññññññ... "}};
    for (const auto& [secret, shown] : cases) {
        SCOPED_TRACE(secret);
        EXPECT_EQ(LogEntries::Cut(secret), shown);
    }
}

TEST(LogEntriesTest, OnlyCredentialMembersOfJsonAreMasked) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1})", R"({"a":1})"},
        {R"({ "a" : 1 })", R"({ "a" : 1 })"},  // untouched text keeps its layout
        {R"({"newPassword":"x","Token":7,"list":[{"accessTOKEN":"0123456789xyz"}]})",
         R"({"newPassword":"... ","Token":7,"list":[{"accessTOKEN":"0123456789... "}]})"},
        {R"(["session","sessionId"])", R"(["session","sessionId"])"},
        {"not json", "not json"},
    };
    for (const auto& [text, masked] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LogEntries::MaskJson(text), masked);
    }
}

}  // namespace
}  // namespace Korvane::Web::Client
