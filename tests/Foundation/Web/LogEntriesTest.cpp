/*
 * Checks which log entry a failed request gets, by passing errors to LogEntries::Failure as
 * exception pointers. An HTTP response error gives a full entry with its secrets masked, a
 * transport error gives one fixed line, and an unsupported method gives none.
 */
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
    // The token is cut to its first ten characters. The mask ends in a space, written as %20
    // inside the URL so that it stays one word, but kept plain in the body.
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
    // An absent result tells the caller that there is nothing to write.
    EXPECT_TRUE(LogEntries::Failure(*request, std::make_exception_ptr(
                                                  Error::HttpMethodNotSupportedException(Methods::HttpMethod::Patch)))
                    .IsAbsent());
}

}  // namespace
}  // namespace Korvane::Web::Client
