/*
 * Sends requests to a test backend, passes the response streams through error stages and checks
 * how they end. Answered builds a stream for a status, Run subscribes and pumps until it ends, and
 * Outcome turns the recorder into a short string for the table to compare. Further tests cover the
 * logging stage, the header and cookie helpers, body rewriting and JSON conversion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Generic::Http {
namespace {

using Backend::Reply;
using Testing::Recorder;
using Web::Client::NetworkNotReachable;
using namespace Web::Client::ReactiveExtensions;

// The status goes into the message, so Outcome can tell by the text which response was mapped, or
// that a mapper returned its own number.
class MappedError final : public Korvane::Error {
public:
    explicit MappedError(int status) : Korvane::Error("mapped " + std::to_string(status)) {}
    std::string_view TypeName() const override { return "MappedError"; }
};

class HttpErrorMappingTest : public Testing::TestBackendFixture {
protected:
    // A GET answered with the status.
    Rx::Observable<HttpWebResponse> Answered(int status) {
        // Path and body both carry the status, so 404 is served at /s404 with "body 404" and the
        // replies of different rows can't be mixed up.
        backend.Answer("GET", "/s" + std::to_string(status), Reply{status, "body " + std::to_string(status)});
        return client->Get(backend.BaseUrl() + "/s" + std::to_string(status))->Send();
    }
    std::unique_ptr<Recorder<HttpWebResponse>> Run(const Rx::Observable<HttpWebResponse>& stream) {
        auto recorder = std::make_unique<Recorder<HttpWebResponse>>(stream);
        PumpUntil([&] { return recorder->Ended(); });
        return recorder;
    }
    // "ok", "unauthorized", "mapped N", "http N" or the error's type.
    static std::string Outcome(const Recorder<HttpWebResponse>& r) {
        // The order of the checks decides the name: a completed stream comes first, then the two
        // specific errors, then an HTTP error with its status.
        if (r.Completed()) return r.Values().empty() ? "empty" : "value " + r.Values()[0].Body();
        if (IsError<UnauthorizedError>(r.Error())) return "unauthorized";
        if (IsError<MappedError>(r.Error())) return r.ErrorMessage();
        std::string http;
        // The string stays empty unless the error is an HTTP response error, and the empty string
        // then selects the type name as the fallback.
        IfError<HttpWebResponseError>(r.Error(),
                                      [&](const auto& e) { http = "http " + std::to_string(e.StatusCode()); });
        return http.empty() ? ErrorTypeName(r.Error()) : http;
    }
    static MappedError Map(const HttpWebResponseError& e) { return MappedError(e.StatusCode()); }

    std::shared_ptr<Web::Client::ReactiveWebClient> client = Web::Client::ReactiveWebClient::Create();
};

TEST_F(HttpErrorMappingTest, MapsEachStatusFirstMatchPerStage) {
    using S = Rx::Observable<HttpWebResponse>;
    struct Case {
        std::string name;
        // Takes the source stream and returns it wrapped, so a row can nest several stages.
        std::function<S(const S&)> stage;
        std::vector<std::pair<int, std::string>> outcomes;
    };
    // Replaces the error with a value, after which the stream completes normally.
    auto ok = [](const HttpWebResponseError&) { return S::Return(HttpWebResponse(200, "recovered")); };
    // HandleHttpErrors leaves 401 as "unauthorized", while HandleNonAuthorizedHttpErrors maps it
    // too. CatchHttpError compares Any400 as a plain number, so 404 passes by; ThrowOn reads it as
    // a range, so 400, 404 and 499 are mapped and 500 is not. Any500 has no end at 599: 601 is
    // mapped as well.
    const std::vector<Case> cases = {
        {"HandleHttpErrors",
         [](const S& s) { return HttpExtension::HandleHttpErrors(s, Map); },
         {{200, "value body 200"}, {401, "unauthorized"}, {404, "mapped 404"}, {500, "mapped 500"}}},
        {"HandleNonAuthorizedHttpErrors",
         [](const S& s) { return HttpExtension::HandleNonAuthorizedHttpErrors(s, Map); },
         {{401, "mapped 401"}, {404, "mapped 404"}}},
        {"HandleNonAuthorizedHttpErrors 404",
         [](const S& s) { return HttpExtension::HandleNonAuthorizedHttpErrors(s, 404, Map); },
         {{404, "mapped 404"}, {401, "http 401"}}},
        {"CatchHttpError 400",
         [ok](const S& s) { return ReactiveHttpExtensions::CatchHttpError(s, 400, ok); },
         {{400, "value recovered"}, {404, "http 404"}}},
        {"CatchHttpError 500 then 404 handled",
         [ok](const S& s) {
             // The inner stage turns 500 into a value that the outer one lets through. A 404
             // passes the inner stage and becomes an empty stream, which still counts as
             // completed.
             return ReactiveHttpExtensions::CatchHttpError(ReactiveHttpExtensions::CatchHttpError(s, 500, ok), 404,
                                                           [](const HttpWebResponseError&) { return S::Empty(); });
         },
         {{404, "empty"}, {500, "value recovered"}}},
        {"CatchHttpError Any400 is a plain number",
         [ok](const S& s) { return ReactiveHttpExtensions::CatchHttpError(s, HttpStatusCode::Any400, ok); },
         {{404, "http 404"}}},
        {"ThrowOn Any400",
         [](const S& s) { return HttpReactiveExtensions::ThrowOn(s, HttpStatusCode::Any400, Map); },
         {{400, "mapped 400"}, {404, "mapped 404"}, {499, "mapped 499"}, {500, "http 500"}, {601, "http 601"}}},
        {"ThrowOn Any500",
         [](const S& s) { return HttpReactiveExtensions::ThrowOn(s, HttpStatusCode::Any500, Map); },
         {{500, "mapped 500"}, {503, "mapped 503"}, {601, "mapped 601"}, {404, "http 404"}}},
        {"ThrowOn 400",
         [](const S& s) { return HttpReactiveExtensions::ThrowOn(s, 400, Map); },
         {{400, "mapped 400"}, {401, "http 401"}}},
        {"a mapped error is not mapped again",
         [](const S& s) {
             // The inner stage turns 500 into a MappedError, which the outer one no longer sees as
             // an HTTP error. A 404 passes the inner stage unchanged and gets the outer mapper's
             // 0.
             return HttpExtension::HandleHttpErrors(HttpReactiveExtensions::ThrowOn(s, 500, Map),
                                                    [](const HttpWebResponseError&) { return MappedError(0); });
         },
         {{500, "mapped 500"}, {404, "mapped 0"}}},
    };
    for (const auto& c : cases) {
        for (const auto& [status, outcome] : c.outcomes) {
            SCOPED_TRACE(c.name + " " + std::to_string(status));
            backend.ClearLog();
            EXPECT_EQ(Outcome(*Run(c.stage(Answered(status)))), outcome);
            // The log was cleared for this row, so a count of one shows that the stages did not
            // subscribe to the source again.
            EXPECT_EQ(backend.RequestCount(), 1u);
        }
    }
}

TEST_F(HttpErrorMappingTest, TransportErrorsPassEveryStage) {
    // The send now fails with an error that has no HTTP status, so none of the three stages has
    // anything to map.
    facility.SetReachability([] { return false; });
    auto stream = HttpReactiveExtensions::ThrowOn(
        HttpExtension::HandleNonAuthorizedHttpErrors(HttpExtension::HandleHttpErrors(Answered(500), Map), Map),
        HttpStatusCode::Any500, Map);
    EXPECT_TRUE(Run(stream)->FailedWith<NetworkNotReachable>());
}

TEST_F(HttpErrorMappingTest, AThrowingMapperFailsTheStreamWithItsError) {
    // The lambda needs its written return type: its body only throws, so the deduced type would be
    // void.
    auto stream = HttpExtension::HandleHttpErrors(
        Answered(404), [](const HttpWebResponseError&) -> MappedError { throw Korvane::Error("mapper broke"); });
    EXPECT_EQ(Run(stream)->ErrorMessage(), "mapper broke");
}

// Ignores the text it is given; the test reads the log through LogTool::Log() instead.
class CapturedText final : public Logger::LogTool::LogText {
public:
    void SetText(const std::string&) override {}
};

TEST_F(HttpErrorMappingTest, LogHttpErrorWritesOneConsoleAndOneLogLineAndPassesTheError) {
    std::vector<std::string> console;
    // The sink holds a reference to the local vector, so it has to be removed before the test
    // returns.
    Logger::Console::SetSink([&](bool, const std::string& line) { console.push_back(line); });
    Logger::LogTool::SetLogger(std::make_shared<CapturedText>());
    auto recorder = Run(HttpExtension::LogHttpError(Answered(500)));
    // A successful response must add nothing, which is why one console line is still expected
    // below.
    Run(HttpExtension::LogHttpError(Answered(200)));
    EXPECT_EQ(Outcome(*recorder), "http 500");
    EXPECT_EQ(console, std::vector<std::string>{"Code: 500 Body: body 500"});
    std::string log = Logger::LogTool::Log();
    // The closing tag has 8 characters, so adding 8 to its position starts right after it and
    // skips the prefix before the message.
    EXPECT_EQ(log.substr(log.find("</color>") + 8), "Code: 500 Body: body 500");
    Logger::Console::SetSink({});
    Logger::LogTool::Reset();
}

TEST_F(HttpErrorMappingTest, RequestExtensionsWorkOnTheRequestItself) {
    backend.Answer("GET", "/ua", Reply{200});
    auto request = client->Get(backend.BaseUrl() + "/ua");
    auto sharing = request->Timeout(5);  // shares the header map
    // The pointers are compared: the helper returns the request it was given, not a copy.
    EXPECT_EQ(ReactiveHttpExtensions::WithUserAgentHeader(request), request);
    // A second call must leave one User-Agent entry, as the map comparison below shows.
    ReactiveHttpExtensions::WithUserAgentHeader(request);
    const std::string agent = "Quindareos-Engine " + std::string(Generic::PlatformName());
    EXPECT_EQ(*request->GetHeaders(), (Web::Client::OrderedMap{{"User-Agent", agent}}));
    Run(request->Send());
    EXPECT_EQ(backend.Requests().at(0).Header("User-Agent"), Maybe<std::string>(agent));
    ReactiveHttpExtensions::WithClearedHeaders(request);
    // The map is emptied in place, so the request that shares it loses its headers too.
    EXPECT_TRUE(sharing->GetHeaders()->Empty());
}

TEST_F(HttpErrorMappingTest, ClearedCookiesAreNotSentAgain) {
    backend.Answer("GET", "/login", Reply{200, "", {{"Set-Cookie", "qz_session=abc; Path=/"}}});
    backend.Answer("GET", "/me", Reply{200});
    Run(client->Get(backend.BaseUrl() + "/login")->Send());
    // The order matters: the login reply sets a cookie first, and the helper clears it before the
    // second request is sent.
    Run(ReactiveHttpExtensions::WithClearedHttpCookies(client->Get(backend.BaseUrl() + "/me"))->Send());
    EXPECT_TRUE(backend.Requests().at(1).Header("Cookie").IsAbsent());
}

TEST(HttpWebResponseExtensionsTest, TransformBodyKeepsTheOtherPartsAsTheyAre) {
    auto headers = std::make_shared<const Web::Client::OrderedMap>(Web::Client::OrderedMap{{"A", "1"}});
    // The double backslash puts the six characters of an escape into the body, not the letter, so
    // the check also shows that nothing decodes it.
    HttpWebResponse response(201, "a\\u00f1", nullptr, headers);
    auto rewritten =
        HttpWebResponseExtensions::TransformBody(response, [](const std::string& body) { return body + "!"; });
    EXPECT_EQ(rewritten.Body(), "a\\u00f1!");
    EXPECT_EQ(rewritten.StatusCode(), 201);
    EXPECT_EQ(rewritten.RawData(), response.RawData());
    // Compares pointers: the new response shares the header map instead of copying it.
    EXPECT_EQ(rewritten.Headers(), headers);
}

struct Credentials {
    std::string email;
    std::string password;
};

}  // namespace
}  // namespace Korvane::Generic::Http

// A specialization must stand in a namespace that encloses its template, so the test namespaces
// are closed here and reopened below. It also has to come before the first use with Credentials.
template <>
struct Korvane::Json::Describe<Korvane::Generic::Http::Credentials> {
    using C = Korvane::Generic::Http::Credentials;
    static constexpr auto Members = std::make_tuple(Field("email", &C::email), Field("password", &C::password));
};

namespace Korvane::Generic::Http {
namespace {
TEST(ReactiveHttpExtensionsTest, ToJsonKeepsDeclaredNames) {
    EXPECT_EQ(ReactiveHttpExtensions::ToJson(Credentials{"a@b", "pw"}), R"({"email":"a@b","password":"pw"})");
    EXPECT_EQ(ReactiveHttpExtensions::FromJson<Credentials>(R"({"email":"x","password":"y"})").password, "y");
}
}  // namespace
}  // namespace Korvane::Generic::Http
