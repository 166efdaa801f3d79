/*
 * Builds requests and responses in memory and checks their state through the getters, without
 * sending anything. Many tests call a builder, then compare the request it was called on with the
 * one it returned, because the two may share their maps. The rest cover the building of paths and
 * queries, the reading of a JSON body and the names of status codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpStatusCode.h"
#include "Foundation/Web/HttpWebRequest.h"

namespace Korvane::Web::Client {
namespace {

using Methods::HttpMethod;

RequestPtr NewGet(const std::string& uri) {
    return HttpWebRequest::Get(uri, nullptr);
}

TEST(HttpWebRequestTest, AFactoryRequestStartsEmptyWithTenSeconds) {
    struct Case {
        RequestPtr request;
        HttpMethod method;
    };
    const Case cases[] = {{HttpWebRequest::Get("u", nullptr), HttpMethod::Get},
                          {HttpWebRequest::Post("u", nullptr), HttpMethod::Post},
                          {HttpWebRequest::Put("u", nullptr), HttpMethod::Put},
                          {HttpWebRequest::Delete("u", nullptr), HttpMethod::Delete}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Methods::ToString(c.method));
        // The cast is unchecked and relies on the four factories creating this class.
        auto& request = static_cast<HttpWebRequest&>(*c.request);
        EXPECT_EQ(request.GetMethod(), c.method);
        EXPECT_EQ(request.GetTimeout(), 10);
        EXPECT_TRUE(request.GetHeaders()->Empty());
        EXPECT_TRUE(request.GetQueryParams()->Empty());
        EXPECT_TRUE(request.GetPathParams()->Empty());
        EXPECT_EQ(request.GetBody(), "");
        EXPECT_FALSE(request.GetUseHttpContinue());
        EXPECT_EQ(request.RequestProxy(), nullptr);
        EXPECT_EQ(request.ResponseProxy(), nullptr);
        // A request without a given logger has an EmptyLogger, not a null pointer.
        EXPECT_NE(dynamic_cast<Utilities::EmptyLogger*>(request.Logger().get()), nullptr);
    }
}

TEST(HttpWebRequestTest, HeaderBuildersWriteTheirRequestThenCopyWhileOtherMapsStayShared) {
    auto r = NewGet("u");
    // The entry is written to r first and the headers are then copied, so both requests have A.
    // From here on r2 has its own header map, and B does not reach r.
    auto r2 = r->PutHeaders("A", "1");
    EXPECT_EQ(r->GetHeaders()->Get("A"), Maybe<std::string>("1"));
    EXPECT_EQ(r2->GetHeaders()->Get("A"), Maybe<std::string>("1"));
    r2->PutHeaders("B", "2");
    EXPECT_FALSE(r->GetHeaders()->Contains("B"));
    // The header builder copied the headers alone; the query map still belongs to both requests.
    r2->AddQueryParam("q", "x");
    EXPECT_EQ(r->GetQueryParams()->Get("q"), Maybe<std::string>("x"));
    // Timeout sets the value on the returned request only: r keeps 10 while r3 has 3.
    auto r3 = r->Timeout(3);
    r3->PutHeaders("C", "3");  // shared header map: r sees it
    EXPECT_TRUE(r->GetHeaders()->Contains("C"));
    EXPECT_EQ(r->GetTimeout(), 10);
    EXPECT_EQ(r3->GetTimeout(), 3);
}

TEST(HttpWebRequestTest, PuttingAMapLeavesTheRequestAndReplacesInPlace) {
    auto r = NewGet("u");
    r->PutHeaders("A", "1");
    r->PutHeaders("B", "2");
    // Unlike the form for a single pair, this one leaves r as it was. In the result A changes from
    // 1 to 9, B stays and C is added.
    auto merged = r->PutHeaders(OrderedMap{{"A", "9"}, {"C", "3"}});
    EXPECT_EQ(*r->GetHeaders(), (OrderedMap{{"A", "1"}, {"B", "2"}}));
    EXPECT_EQ(*merged->GetHeaders(), (OrderedMap{{"A", "9"}, {"B", "2"}, {"C", "3"}}));
}

TEST(HttpWebRequestTest, UrlChangesTheRequestItIsCalledOnToo) {
    auto r = NewGet("old");
    auto r2 = r->Url("new");
    EXPECT_EQ(r->GetUrl(), "new");
    EXPECT_EQ(r2->GetUrl(), "new");
}

TEST(HttpWebRequestTest, AuthorizationIsOneEntryAndHeaderNamesAreExact) {
    auto r = NewGet("u");
    r->PutHeaders("X", "x");
    r->AddBearerAuthentication("one");
    // The second token replaces the first under the same name. The lower-case name below is a
    // separate entry, because names are compared exactly.
    r->AddBearerAuthentication("two");
    r->PutHeaders("authorization", "lower");
    EXPECT_EQ(*r->GetHeaders(), (OrderedMap{{"X", "x"}, {"Authorization", "Bearer two"}, {"authorization", "lower"}}));
}

TEST(HttpWebRequestTest, PathParametersReplaceWholePlaceholdersOnly) {
    auto r = NewGet("/games/:gameId/rounds/:roundId");
    r->ReplacePathParam("gameId", "7");
    // The key may be given with or without its colon.
    r->ReplacePathParam(":roundId", "2");
    EXPECT_EQ(r->GetUrl(), "/games/7/rounds/2");

    auto partial = NewGet("/games/:gameId/:game");
    // ":game" is also the start of ":gameId", so a plain text search would hit the wrong
    // placeholder first.
    partial->ReplacePathParam("game", "g");
    EXPECT_EQ(partial->GetUrl(), "/games/:gameId/g");

    auto idx = NewGet("/users/:id/games/:idx");
    idx->ReplacePathParam("id", "5");
    EXPECT_EQ(idx->GetUrl(), "/users/5/games/:idx");
}

TEST(HttpWebRequestTest, APathValueStaysOneSegment) {
    // Characters that could end or split the segment are percent-encoded. The dots of "." and ".."
    // are encoded as well, since those segments have a meaning of their own in a path, while the
    // dot in "a.b" stays. A letter outside ASCII is encoded by its UTF-8 bytes: ñ gives %C3%B1.
    const std::pair<std::string, std::string> cases[] = {
        {"a/b", "/u/a%2Fb/x"}, {"..", "/u/%2E%2E/x"}, {".", "/u/%2E/x"},     {"?q=1", "/u/%3Fq%3D1/x"},
        {"#f", "/u/%23f/x"},   {"$1", "/u/%241/x"},   {"a b", "/u/a%20b/x"}, {"ñ", "/u/%C3%B1/x"},
        {"a.b", "/u/a.b/x"},   {":id", "/u/%3Aid/x"},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        auto r = NewGet("/u/:id/x");
        r->ReplacePathParam("id", value);
        EXPECT_EQ(r->GetUrl(), expected);
    }
}

TEST(HttpWebRequestTest, AnAbsentPathKeyThrowsBeforeAnythingChanges) {
    auto r = NewGet("/users/:user");
    try {
        r->ReplacePathParam("id", "1");
        FAIL() << "no error";
    } catch (const PathParamInUrlNotFoundException& e) {
        EXPECT_STREQ(e.what(), "Param: id is not present in the url");
    }
    // The key is looked up before the parameter is stored, so a failed call leaves no entry
    // behind.
    EXPECT_TRUE(r->GetPathParams()->Empty());
    // The placeholder is ":user"; a key that differs in case does not match.
    EXPECT_THROW(r->ReplacePathParam("User", "1"), PathParamInUrlNotFoundException);
}

TEST(HttpWebRequestTest, QueryValuesArePercentEncodedInOrder) {
    struct Case {
        std::string uri;
        std::vector<std::pair<std::string, std::string>> params;
        std::string expected;
    };
    // Names and values are both encoded, a space becomes %20, and the characters ~-._ stay as they
    // are. Without parameters no question mark is added.
    const std::vector<Case> cases = {
        {"u", {{"a", "1"}, {"b", "x y"}}, "u?a=1&b=x%20y"},
        {"u", {{"k", "a&b=c"}}, "u?k=a%26b%3Dc"},
        {"u", {}, "u"},
        {"u?k=v", {{"a", "1"}}, "u?k=v?a=1"},
        {"u", {{"ñ", "~-._"}}, "u?%C3%B1=~-._"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        auto r = NewGet(c.uri);
        for (const auto& [name, value] : c.params) r->AddQueryParam(name, value);
        EXPECT_EQ(r->GetAbsUrl(), c.expected);
    }
}

TEST(HttpWebResponseTest, TheBodyReadsAsAnObjectOrAnArray) {
    HttpWebResponse array(200, "[1,2]");
    // Valid JSON of the other kind gives an absent value, while text that is not JSON throws, as
    // the last check shows.
    EXPECT_TRUE(array.BodyAsJsonObject().IsAbsent());
    ASSERT_TRUE(array.BodyAsJsonArray().IsPresent());
    EXPECT_EQ(array.BodyAsJsonArray()->Count(), 2u);
    HttpWebResponse object(HttpStatusCode::OK, R"({"a":1})");
    EXPECT_EQ(object.BodyAsJsonObject()->GetInt("a"), 1);
    EXPECT_TRUE(object.BodyAsJsonArray().IsAbsent());
    EXPECT_THROW(HttpWebResponse(200, "<html>").BodyAsJsonObject(), Json::JsonReaderException);
}

TEST(HttpWebResponseTest, AnErrorAlwaysHasAHeaderMap) {
    // The response is built without headers, yet the error offers an empty map, so a handler can
    // read it without a null check.
    Error::HttpWebResponseError error(HttpWebResponse(500, "b"));
    ASSERT_NE(error.ResponseHeaders(), nullptr);
    EXPECT_TRUE(error.ResponseHeaders()->Empty());
    EXPECT_EQ(error.Body(), "b");
}

TEST(HttpStatusCodeTest, NamesOrTheNumberAgain) {
    // Codes without a name, such as 422 and 601, give their number as text. 5000 is the number
    // behind Any500, not a status a server sends.
    const std::pair<int, std::string> cases[] = {{200, "OK"},    {404, "NotFound"}, {422, "422"},  {601, "601"},
                                                 {302, "Found"}, {5000, "Any500"},  {0, "Unknown"}};
    for (const auto& [status, name] : cases) {
        SCOPED_TRACE(status);
        EXPECT_EQ(StatusName(status), name);
    }
}

}  // namespace
}  // namespace Korvane::Web::Client
