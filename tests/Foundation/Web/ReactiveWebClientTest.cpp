/*
 * Sends requests through a client to the test backend and compares what the subscriber, the logger
 * and the backend saw. SetUp gives the client a recording logger, and Run subscribes and pumps
 * until the stream ends. A request is normally logged before its transfer, followed by a response
 * entry or a line saying that the address could not be reached. Proxies built from lambdas can
 * replace the request before it is logged, or answer a response with another stream before that
 * response is logged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Reactive/EngineReactiveX/Observables/MaybeNullValueException.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Web::Client {
namespace {

using Backend::Reply;
using Testing::Recorder;

// Keeps the entries in the order they were written, so tests can address them by index. Tests that
// clear the entries between rows leave the tags alone, after which the two lists no longer match
// by index.
class RecordingLogger final : public Loggers::ILogger {
public:
    void Write(const std::string& tag, const std::string& message) override {
        tags.push_back(tag);
        entries.push_back(message);
    }
    std::vector<std::string> tags;
    std::vector<std::string> entries;
};

// Lets a test write a request proxy as a lambda. The stream it returns decides which request is
// sent, or whether any is.
class LambdaRequestProxy final : public IRequestProxy {
public:
    explicit LambdaRequestProxy(std::function<Rx::Observable<RequestPtr>(const RequestPtr&)> f) : f_(std::move(f)) {}
    Rx::Observable<RequestPtr> Proxy(const RequestPtr& request) override { return f_(request); }

private:
    std::function<Rx::Observable<RequestPtr>(const RequestPtr&)> f_;
};

// Passes the lambda the request along with the response, so it can change that request and send it
// again.
class LambdaResponseProxy final : public IResponseProxy {
public:
    explicit LambdaResponseProxy(
        std::function<Rx::Observable<HttpWebResponse>(const RequestPtr&, const HttpWebResponse&)> f)
        : f_(std::move(f)) {}
    Rx::Observable<HttpWebResponse> Proxy(const RequestPtr& request, const HttpWebResponse& response) override {
        return f_(request, response);
    }

private:
    std::function<Rx::Observable<HttpWebResponse>(const RequestPtr&, const HttpWebResponse&)> f_;
};

class ReactiveWebClientTest : public Testing::TestBackendFixture {
protected:
    void SetUp() override {
        TestBackendFixture::SetUp();
        // The logger is a member with an initializer, so it exists before SetUp runs. The client
        // is new for each test, and a proxy set in one test can't reach the next.
        client = ReactiveWebClientBuilder::New().WithLogger(logger).Build();
    }

    std::string Url(const std::string& path) const { return backend.BaseUrl() + path; }

    // Subscribes and pumps until the stream ends.
    std::unique_ptr<Recorder<HttpWebResponse>> Run(const Rx::Observable<HttpWebResponse>& stream) {
        auto recorder = std::make_unique<Recorder<HttpWebResponse>>(stream);
        // The stream ends by completing or by failing; both stop the pump, so the caller has to
        // check which one happened.
        PumpUntil([&] { return recorder->Ended(); });
        return recorder;
    }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    std::shared_ptr<ReactiveWebClient> client;
};

TEST_F(ReactiveWebClientTest, LogsTheRequestAndTheResponseExactly) {
    backend.Answer("POST", "/echo", Reply{200, R"({"ok":true})"});
    auto request = client->Post(Url("/echo"));
    request->PutHeaders("X-A", "1");
    request->AddQueryParam("lang", "es");
    auto recorder = Run(request->SendJson(R"({"n":1})"));
    ASSERT_EQ(recorder->Values().size(), 1u);
    EXPECT_EQ(recorder->Values()[0].Body(), R"({"ok":true})");
    // The entries show the full address with its query, not the bare path the request was created
    // with.
    std::string url = Url("/echo") + "?lang=es";
    ASSERT_EQ(logger->entries.size(), 2u);
    // Only X-A appears under the headers, since the entry lists what was set on the request.
    EXPECT_EQ(logger->entries[0], "[REQ] POST -> " + url + "\n--------HEADERS--------\nX-A : 1" +
                                      "\n--------PAYLOAD----------\n{\"n\":1}\n\n");
    EXPECT_EQ(logger->entries[1],
              "[RES] POST -> " + url + "\n-----STATUS-CODE------\n200 OK\n--------BODY----------\n{\"ok\":true}\n\n");
    EXPECT_EQ(logger->tags, (std::vector<std::string>{"Korvane.Web.Client", "Korvane.Web.Client"}));

    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Body, R"({"n":1})");
    // The test sets no content type; it is added when the request is sent, which is why the logged
    // headers above don't have it.
    EXPECT_EQ(received[0].Header("Content-Type"), Maybe<std::string>("application/json;charset=UTF-8"));
    EXPECT_EQ(received[0].Header("X-A"), Maybe<std::string>("1"));
}

TEST_F(ReactiveWebClientTest, AnErrorStatusIsLoggedWithItsNameAndFails) {
    // 422 and 601 have no name, so the number appears twice in the line.
    const std::pair<int, std::string> cases[] = {{404, "404 NotFound"}, {422, "422 422"}, {601, "601 601"}};
    for (const auto& [status, line] : cases) {
        SCOPED_TRACE(status);
        // The logger is shared by the rows, and without clearing it the indexes below would point
        // at entries of an earlier row.
        logger->entries.clear();
        backend.Answer("GET", "/missing", Reply{status, "nope", {{"X-Why", "w"}}, "text/plain"});
        auto recorder = Run(client->Get(Url("/missing"))->Send());
        ASSERT_EQ(logger->entries.size(), 2u);
        // An error status is logged as an ordinary response before the stream fails.
        EXPECT_EQ(logger->entries[1], "[RES] GET -> " + Url("/missing") + "\n-----STATUS-CODE------\n" + line +
                                          "\n--------BODY----------\nnope\n\n");
        // The checks in the lambda run only if the error has this type. The returned flag is
        // tested afterwards, because another type would otherwise skip them unnoticed.
        bool matched = IfError<Error::HttpWebResponseError>(recorder->Error(), [&](const auto& e) {
            EXPECT_EQ(e.StatusCode(), status);
            EXPECT_EQ(e.Body(), "nope");
            EXPECT_EQ(std::string(e.RawBody()->begin(), e.RawBody()->end()), "nope");
            EXPECT_EQ(e.ResponseHeaders()->Get("X-Why"), Maybe<std::string>("w"));
        });
        EXPECT_TRUE(matched);
    }
}

TEST_F(ReactiveWebClientTest, CredentialsAreCutBeforeTheyAreLogged) {
    backend.Answer("POST", "/login",
                   Reply{200, R"({"jwt_token":"abcdefghijklmnop","user":{"sessionKey":"s1234567890xyz"}})"});
    auto request = client->Post(Url("/login"));
    request->PutHeaders("Cookie", "qz_session=0123456789abcdef");
    request->AddBearerAuthentication("tok123456789");
    request->PutHeaders("User-Agent", "Quindareos-Engine Android");
    request->PutHeaders("set-cookie", "short");
    request->AddQueryParam("installationId", "inst-0123456789");
    request->AddQueryParam("page", "2");
    Run(request->SendJson(
        R"({"email":"a@b","Password":"hunter2","refresh_token":"r0123456789xyz","nested":[{"InstallationId":"i0123456789"}],"count":5})"));
    // The installation id is cut to ten characters, "inst-01234", and the space after the dots is
    // written as %20 in the address.
    std::string url = Url("/login") + "?installationId=inst-01234...%20&page=2";
    ASSERT_EQ(logger->entries.size(), 2u);
    // Headers are written one after another without a separator, so "Android" runs straight into
    // "set-cookie". The gap after a masked header is the space that ends its mask. In the payload
    // the password is hidden, while i0123456789, with eleven characters, loses just the last one.
    EXPECT_EQ(
        logger->entries[0],
        "[REQ] POST -> " + url +
            "\n--------HEADERS--------\nCookie : qz_session... Authorization : Bearer tok... "
            "User-Agent : Quindareos-Engine Androidset-cookie : ... " +
            "\n--------PAYLOAD----------\n"
            R"({"email":"a@b","Password":"... ","refresh_token":"r012345678... ","nested":[{"InstallationId":"i012345678... "}],"count":5})"
            "\n\n");
    EXPECT_EQ(logger->entries[1],
              "[RES] POST -> " + url + "\n-----STATUS-CODE------\n200 OK\n--------BODY----------\n" +
                  R"({"jwt_token":"abcdefghij... ","user":{"sessionKey":"s123456789... "}})" + "\n\n");
    // The backend got everything whole.
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Header("Authorization"), Maybe<std::string>("Bearer tok123456789"));
    EXPECT_NE(received[0].Body.find("hunter2"), std::string::npos);
}

TEST_F(ReactiveWebClientTest, ABodyThatIsNotJsonHasItsSecretFormsMasked) {
    backend.Answer("POST", "/text", Reply{200, "token=abcdefghijklmno", {}, "text/plain"});
    // SendJson takes the text as it is: this is not JSON, and it is still sent and logged.
    Run(client->Post(Url("/text"))->SendJson("user=ann&password=x"));
    ASSERT_EQ(logger->entries.size(), 2u);
    EXPECT_NE(logger->entries[0].find("\n--------PAYLOAD----------\nuser=ann&password=... \n\n"), std::string::npos);
    EXPECT_NE(logger->entries[1].find("\n--------BODY----------\ntoken=abcdefghij... \n\n"), std::string::npos);
}

// Only the secret values change: spacing, number forms and escapes stay as they were sent and received.
TEST_F(ReactiveWebClientTest, ALoggedJsonBodyKeepsEveryByteButItsSecrets) {
    // The odd spacing, the number 1.0E2 and the escapes would not survive parsing and writing the
    // text again, so they show that the masking works on the original text.
    const std::string reply =
        "{\n  \"id\" : 1.0E2,\n  \"name\":\"caf\\u00e9\\/\",\n  \"jwt_token\" : \"abcdefghijklmnop\"\n}";
    // The escape counts as one character, so the ten that stay are s, the escape and the digits 0
    // to 7.
    const std::string sent = "[ {\"n\":-0.50, \"sessionToken\" : \"s\\u00f10123456789\"} ]";
    backend.Answer("POST", "/bytes", Reply{200, reply});
    Run(client->Post(Url("/bytes"))->SendJson(sent));
    ASSERT_EQ(logger->entries.size(), 2u);
    EXPECT_NE(logger->entries[0].find(
                  "PAYLOAD----------\n[ {\"n\":-0.50, \"sessionToken\" : \"s\\u00f101234567... \"} ]\n\n"),
              std::string::npos)
        << logger->entries[0];
    EXPECT_NE(logger->entries[1].find(
                  "BODY----------\n{\n  \"id\" : 1.0E2,\n  \"name\":\"caf\\u00e9\\/\",\n  \"jwt_token\" : "
                  "\"abcdefghij... \"\n}\n\n"),
              std::string::npos)
        << logger->entries[1];
    // Masking touches the logged copy alone; the backend receives the text exactly as it was
    // given.
    EXPECT_EQ(backend.Requests().at(0).Body, sent);
}

TEST_F(ReactiveWebClientTest, EverySubscriptionSendsAgainWithTheBodyOfItsCall) {
    backend.Answer("POST", "/again", Reply{200});
    auto request = client->Post(Url("/again"));
    // Nothing is sent yet: the body belongs to the returned stream, and each subscription to it
    // sends the request anew.
    auto withBody = request->Send(std::string("{\"a\":1}"));
    Run(withBody);
    Run(withBody);
    // Send without an argument does not reuse the body of the earlier call, although the request
    // is the same.
    Run(request->Send());
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].Body, "{\"a\":1}");
    EXPECT_EQ(received[2].Body, "");
    EXPECT_EQ(received[2].Header("Content-Type"), Maybe<std::string>("application/json;charset=UTF-8"));
    // A search backwards from position 0 can match only at the start, so this counts the entries
    // that begin with the request tag.
    EXPECT_EQ(std::count_if(logger->entries.begin(), logger->entries.end(),
                            [](const std::string& e) { return e.rfind("[REQ] ", 0) == 0; }),
              3);
    // The three sends write a request and a response each, so index 4 is the third request. With
    // an empty body the payload section is left out.
    EXPECT_EQ(logger->entries[4].find("PAYLOAD"), std::string::npos);
}

TEST_F(ReactiveWebClientTest, AGetLogsItsBodyButSendsNone) {
    backend.Answer("GET", "/get", Reply{200});
    // The entry shows the body passed to Send, but a GET is transferred without it, so the log
    // alone does not prove what was sent.
    Run(client->Get(Url("/get"))->Send(std::string("{\"x\":1}")));
    EXPECT_NE(logger->entries[0].find("PAYLOAD----------\n{\"x\":1}"), std::string::npos);
    EXPECT_EQ(backend.Requests().at(0).Body, "");
}

TEST_F(ReactiveWebClientTest, ARequestProxyChoosesTheRequestToSend) {
    backend.Answer("GET", "/a", Reply{200, "a"});
    backend.Answer("GET", "/b", Reply{200, "b"});
    backend.Answer("GET", "/c", Reply{200, "c"});
    auto base = ReactiveWebClient::Create();
    // The replacement requests come from a client on which no proxy is set.
    auto otherClient = ReactiveWebClient::Create();

    struct Case {
        std::string name;
        std::function<Rx::Observable<RequestPtr>(const RequestPtr&)> proxy;
        std::string body;
    };
    // An empty stream and a MaybeNullValueException both mean that the original request is kept,
    // so /a answers. Of two requests only the first is used: /b answers and /c is never called,
    // which the request count of one confirms.
    const std::vector<Case> cases = {
        {"empty", [](const RequestPtr&) { return Rx::Observable<RequestPtr>::Empty(); }, "a"},
        {"no value",
         [](const RequestPtr&) {
             return Rx::Observable<RequestPtr>::Throw(EngineReactiveX::Observables::MaybeNullValueException());
         },
         "a"},
        {"two",
         [&](const RequestPtr&) {
             return Rx::Observable<RequestPtr>::FromIterable(
                 std::vector<RequestPtr>{otherClient->Get(Url("/b")), otherClient->Get(Url("/c"))});
         },
         "b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend.ClearLog();
        // The proxy has to be set before Get is called, because a request takes its client's proxy
        // when it is created.
        client->SetRequestProxy(std::make_shared<LambdaRequestProxy>(c.proxy));
        auto recorder = Run(client->Get(Url("/a"))->Send());
        ASSERT_EQ(recorder->Values().size(), 1u);
        EXPECT_EQ(recorder->Values()[0].Body(), c.body);
        EXPECT_EQ(backend.RequestCount(), 1u);
    }
}

TEST_F(ReactiveWebClientTest, AFailingRequestProxyStopsTheSendUnlogged) {
    // Unlike the exception for a missing value, any other error such as this one ends the send,
    // before the request is logged or transferred.
    client->SetRequestProxy(std::make_shared<LambdaRequestProxy>(
        [](const RequestPtr&) { return Rx::Observable<RequestPtr>::Throw(Korvane::Error("offline")); }));
    auto recorder = Run(client->Get(Url("/a"))->Send());
    EXPECT_EQ(recorder->ErrorMessage(), "offline");
    EXPECT_TRUE(logger->entries.empty());
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ReactiveWebClientTest, AProxySetLaterDoesNotReachRequestsAlreadyMade) {
    backend.Answer("GET", "/a", Reply{200});
    // Created before the proxy is set, so it completes, while the request created afterwards fails
    // with the proxy's error.
    auto early = client->Get(Url("/a"));
    client->SetRequestProxy(std::make_shared<LambdaRequestProxy>(
        [](const RequestPtr&) { return Rx::Observable<RequestPtr>::Throw(Korvane::Error("late")); }));
    EXPECT_TRUE(Run(early->Send())->Completed());
    EXPECT_TRUE(Run(client->Get(Url("/a"))->Send())->Failed());
}

// Answers a 401 by setting a new token on the request it got and sending that request again.
TEST_F(ReactiveWebClientTest, AResponseProxyCanResendAfterUnauthorized) {
    // The answer depends on the token, so the first send gets a 401 and the one with the new token
    // a 200.
    backend.Handle("GET", "/private", [](const Backend::RecordedRequest& r) {
        if (r.Header("Authorization") == Maybe<std::string>("Bearer fresh-token-123")) return Reply{200, "secret"};
        return Reply{401, "expired"};
    });
    auto proxy = std::make_shared<LambdaResponseProxy>([](const RequestPtr& request, const HttpWebResponse& response) {
        // An empty stream keeps the response as it is. The resent request goes through this same
        // proxy, so without this check its 200 would cause yet another send, and so on.
        if (response.StatusCode() != 401) return Rx::Observable<HttpWebResponse>::Empty();
        // This changes the request itself, so the returned copy can be ignored and the Send below
        // carries the new token.
        request->AddBearerAuthentication("fresh-token-123");
        return request->Send(request->GetBody());
    });
    client->SetResponseProxy(proxy);
    auto request = client->Get(Url("/private"));
    request->AddBearerAuthentication("stale-token-123");
    auto recorder = Run(request->Send());
    ASSERT_EQ(recorder->Values().size(), 1u);
    EXPECT_EQ(recorder->Values()[0].Body(), "secret");
    // The order is the stale request, the fresh request, the response of the inner send and the
    // response of the outer send. Both responses are the 200: the proxy replaces the 401 before it
    // would be logged.
    ASSERT_EQ(logger->entries.size(), 4u);
    EXPECT_NE(logger->entries[0].find("Authorization : Bearer sta... "), std::string::npos);
    EXPECT_NE(logger->entries[1].find("Authorization : Bearer fre... "), std::string::npos);
    EXPECT_EQ(logger->entries[1].rfind("[REQ] ", 0), 0u);
    EXPECT_EQ(logger->entries[2].rfind("[RES] ", 0), 0u);
    EXPECT_NE(logger->entries[2].find("200 OK"), std::string::npos);
    EXPECT_EQ(logger->entries[3].rfind("[RES] ", 0), 0u);
    EXPECT_NE(logger->entries[3].find("200 OK\n--------BODY----------\nsecret"), std::string::npos);
    EXPECT_EQ(backend.RequestCount(), 2u);
}

TEST_F(ReactiveWebClientTest, AResendEndingInAnErrorStatusFailsTheOuterSend) {
    backend.Answer("GET", "/private", Reply{401, "expired"});
    client->SetResponseProxy(std::make_shared<LambdaResponseProxy>(
        [](const RequestPtr& request, const HttpWebResponse&) { return request->Send(request->GetBody()); }));
    // The resend goes through the same proxy again: stop it after one resend.
    auto plain = ReactiveWebClientBuilder::New().WithLogger(logger).Build();
    // The plain client has no proxy, so the chain ends after its send. Its 401 reaches the outer
    // send as an error of the proxy's stream and not as a response.
    client->SetResponseProxy(std::make_shared<LambdaResponseProxy>(
        [plain, this](const RequestPtr&, const HttpWebResponse&) { return plain->Get(Url("/private"))->Send(); }));
    auto recorder = Run(client->Get(Url("/private"))->Send());
    bool matched =
        IfError<Error::HttpWebResponseError>(recorder->Error(), [](const auto& e) { EXPECT_EQ(e.StatusCode(), 401); });
    EXPECT_TRUE(matched);
    ASSERT_EQ(logger->entries.size(), 3u);  // outer request, resend request, resend response; no outer response
    EXPECT_EQ(logger->entries[0].rfind("[REQ] ", 0), 0u);
    EXPECT_EQ(logger->entries[1].rfind("[REQ] ", 0), 0u);
    EXPECT_EQ(logger->entries[2].rfind("[RES] ", 0), 0u);
}

TEST_F(ReactiveWebClientTest, TransportFailuresAreNetworkExceptions) {
    // The reply is held back for 5 seconds, well past the limit of 1 second set on the request
    // below.
    backend.Answer("GET", "/slow", Reply{200, "late", {}, "text/plain", 5.0});
    backend.Answer("GET", "/drop", Reply{200, "", {}, "text/plain", 0, true});
    const std::pair<std::string, RequestPtr> cases[] = {{"time limit", client->Get(Url("/slow"))->Timeout(1)},
                                                        {"dropped", client->Get(Url("/drop"))}};
    for (const auto& [name, request] : cases) {
        SCOPED_TRACE(name);
        logger->entries.clear();
        auto recorder = Run(request->Send());
        bool matched = IfError<Error::NetworkException>(recorder->Error(), [](const auto& e) {
            EXPECT_FALSE(e.Description().empty());
            EXPECT_EQ(e.what(), e.Description());  // what an unhandled-error line prints
        });
        EXPECT_TRUE(matched);
        ASSERT_EQ(logger->entries.size(), 2u);
        // A transport failure has no response to show, so the second entry is this line in place
        // of a response entry.
        EXPECT_EQ(logger->entries[1], "Could not reach " + request->GetAbsUrl() + " .Check connection.");
    }
}

TEST_F(ReactiveWebClientTest, AReplyBodyLongerThanTheClientTakesFailsTheSend) {
    // The body is one byte over the limit of 1000. A chunked reply carries no Content-Length, so
    // its size shows only while the body arrives.
    Reply big{200, std::string(1001, 'x'), {}, "text/plain"};
    big.Chunked = true;
    backend.Answer("GET", "/big", big);
    auto small = ReactiveWebClientBuilder::New().WithLogger(logger).WithMaxResponseBytes(1000).Build();
    auto recorder = Run(small->Get(Url("/big"))->Send());
    EXPECT_TRUE(recorder->FailedWith<Error::ResponseBodyTooLargeException>());
    EXPECT_EQ(recorder->ErrorMessage(), "The response body is longer than the limit of 1000 bytes.");
    EXPECT_EQ(logger->entries.size(), 1u);  // the request only: there is no response to show

    // The limit is inclusive: a body of exactly 1001 bytes is accepted. The new value applies to
    // requests the same client makes from now on.
    small->SetMaxResponseBytes(1001);
    auto taken = Run(small->Get(Url("/big"))->Send());
    ASSERT_EQ(taken->Values().size(), 1u);
    EXPECT_EQ(taken->Values()[0].Body().size(), 1001u);
}

TEST_F(ReactiveWebClientTest, NoReachabilityFailsBeforeAnyTransfer) {
    // The request entry is still written, but the send stops before the transfer, so the backend
    // counts no request.
    facility.SetReachability([] { return false; });
    auto request = client->Get(Url("/a"));
    auto recorder = Run(request->Send());
    EXPECT_TRUE(recorder->FailedWith<NetworkNotReachable>());
    EXPECT_EQ(recorder->ErrorMessage(), "Network unreachable, check the internet connection.");
    ASSERT_EQ(logger->entries.size(), 2u);
    EXPECT_EQ(logger->entries[1], "Could not reach " + Url("/a") + " .Check connection.");
    EXPECT_EQ(backend.RequestCount(), 0u);
}

TEST_F(ReactiveWebClientTest, PatchIsNotSupported) {
    auto recorder = Run(client->Get(Url("/a"))->Method(Methods::HttpMethod::Patch)->Send());
    EXPECT_TRUE(recorder->FailedWith<Error::HttpMethodNotSupportedException>());
    EXPECT_EQ(recorder->ErrorMessage(), "HttpMethod: Patch is not supported by the client.");
    // Only the request is logged: there is no response, and this error has no log entry of its own
    // because it says nothing about the network.
    EXPECT_EQ(logger->entries.size(), 1u);
}

TEST_F(ReactiveWebClientTest, HttpContinueIsAskedForOnlyWhenSet) {
    backend.Answer("PUT", "/up", Reply{200});
    // Both requests have a body of the same size, so the setting alone explains why the Expect
    // header is present in one and absent in the other.
    Run(client->Put(Url("/up"))->UseHttpContinue()->Send(std::string(2000, 'x')));
    Run(client->Put(Url("/up"))->Send(std::string(2000, 'x')));
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Header("Expect"), Maybe<std::string>("100-continue"));
    EXPECT_TRUE(received[1].Header("Expect").IsAbsent());
    EXPECT_EQ(received[1].Body.size(), 2000u);
}

}  // namespace
}  // namespace Korvane::Web::Client
