/*
 * Sends requests through an HTTP facility to a local test backend and compares both ends: the
 * result the caller observes and the request log the server kept. Sending only starts a transfer,
 * and its result is delivered from Pump, so a test has to keep pumping until its recorder has
 * ended; Exchange does this for the plain cases. Facility and backend come from the fixture, and
 * tests that count requests per case clear the server log first. The redirect test also changes
 * the facility's certificate authorities and takes them back at its end. The last test lets a
 * host's frame step do the pumping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Http/Facility.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"
#include "Support/TestCertificate.h"

namespace Korvane::Http {
namespace {

using Backend::Reply;
using Testing::Recorder;

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Compares names exactly, case included, and returns the first match. An absent result tells a
// missing header from one with an empty value.
Maybe<std::string> HeaderOf(const TransferResult& result, const std::string& name) {
    for (const auto& [n, v] : result.Headers) {
        if (n == name) return v;
    }
    return {};
}

class FacilityTest : public Testing::TestBackendFixture {
protected:
    // Pumps until the stream ends and expects one value followed by completion. A failed transfer
    // must therefore arrive as a value with NetworkError set, not as an error of the stream. The
    // empty result returned when no value came only keeps the index valid; the expectation on the
    // count has failed by then.
    TransferResult Exchange(TransferRequest request) {
        Recorder<TransferResult> recorder(facility.Send(std::move(request)));
        PumpUntil([&] { return recorder.Ended(); });
        EXPECT_EQ(recorder.Values().size(), 1u);
        EXPECT_TRUE(recorder.Completed());
        return recorder.Values().empty() ? TransferResult{} : recorder.Values()[0];
    }
};

TEST_F(FacilityTest, AGetDeliversStatusBodyAndHeadersInsideAPump) {
    backend.Answer("GET", "/hello", Reply{200, R"({"a":1})", {{"X-Trace", "t1"}}});
    bool pumping = false;
    // Gets one entry per delivery, telling whether Pump was running at that moment. Comparing it
    // with {true} at the end proves both that there was a single delivery and that it came from
    // inside Pump.
    std::vector<bool> deliveredWhilePumping;
    auto subscription = facility.Send({"GET", backend.BaseUrl() + "/hello?x=1", {{"X-Mine", "m"}}})
                            .Subscribe([&](const TransferResult& r) {
                                deliveredWhilePumping.push_back(pumping);
                                EXPECT_FALSE(r.NetworkError);
                                EXPECT_EQ(r.StatusCode, 200);
                                EXPECT_EQ(Text(r.Body), R"({"a":1})");
                                EXPECT_EQ(HeaderOf(r, "X-Trace"), Maybe<std::string>("t1"));
                            });
    // Subscribing must not deliver anything by itself, even if the reply is quick.
    EXPECT_TRUE(deliveredWhilePumping.empty());
    // The deadline turns a result that never comes into a failed expectation instead of an endless
    // loop.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (deliveredWhilePumping.empty() && std::chrono::steady_clock::now() < until) {
        pumping = true;
        facility.Pump();
        pumping = false;
        // The flag is already false here, so a delivery made while waiting would be recorded as
        // false and fail the test.
        facility.WaitForActivity(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(deliveredWhilePumping, std::vector<bool>{true});
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].Method, "GET");
    EXPECT_EQ(received[0].Target, "/hello?x=1");
    EXPECT_EQ(received[0].Header("X-Mine"), Maybe<std::string>("m"));
    EXPECT_TRUE(received[0].Header("Expect").IsAbsent());
    subscription.Dispose();
}

TEST_F(FacilityTest, SendsEachMethodWithItsBody) {
    struct Case {
        std::string method;
        Maybe<std::vector<std::uint8_t>> body;
        std::string received;
    };
    // The last two cases send no body at all, and the server must then see an empty one.
    const std::vector<Case> cases = {
        {"POST", Bytes("{\"p\":1}"), "{\"p\":1}"},
        {"PUT", Bytes("put"), "put"},
        {"POST", {}, ""},
        {"DELETE", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // The log has to start empty for each case, or the check for exactly one request would
        // also count the earlier cases.
        backend.ClearLog();
        backend.Answer(c.method, "/item", Reply{204});
        // The two header names differ only in case. They must count as one header whose later
        // value wins, so "c/d" is expected and not "a/b".
        TransferRequest request{
            c.method, backend.BaseUrl() + "/item", {{"content-type", "a/b"}, {"Content-Type", "c/d"}}};
        request.Body = c.body;
        EXPECT_EQ(Exchange(request).StatusCode, 204);
        auto received = backend.Requests();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].Method, c.method);
        EXPECT_EQ(received[0].Body, c.received);
        // The content type is checked only where a body was sent; for the cases without one the
        // test leaves it open.
        if (c.body) {
            EXPECT_EQ(received[0].Header("Content-Type"), Maybe<std::string>("c/d"));
        }
    }
}

TEST_F(FacilityTest, StatusesOutsideTheUsualRangePassThrough) {
    // Any status that arrives is a reply, not a network failure: 404 and even 605, beyond the
    // standard classes, must come through with code and body intact.
    for (int status : {404, 422, 500, 601, 602, 603, 604, 605}) {
        SCOPED_TRACE(status);
        backend.Answer("GET", "/status", Reply{status, "s"});
        auto result = Exchange({"GET", backend.BaseUrl() + "/status"});
        EXPECT_FALSE(result.NetworkError);
        EXPECT_EQ(result.StatusCode, status);
        EXPECT_EQ(Text(result.Body), "s");
    }
}

TEST_F(FacilityTest, TimeLimitAndDroppedConnectionAreNetworkErrors) {
    backend.Answer("GET", "/slow", Reply{200, "late", {}, "text/plain", 5.0});
    backend.Answer("GET", "/drop", Reply{200, "", {}, "text/plain", 0, true});
    TransferRequest slow{"GET", backend.BaseUrl() + "/slow"};
    // The limit has to stay below the 5.0 delay of the slow reply. With a longer limit the
    // transfer would end as an ordinary 200 and the case would prove nothing.
    slow.TimeoutSeconds = 1;
    for (const auto& request : {slow, TransferRequest{"GET", backend.BaseUrl() + "/drop"}}) {
        SCOPED_TRACE(request.Url);
        auto result = Exchange(request);
        EXPECT_TRUE(result.NetworkError);
        EXPECT_FALSE(result.ErrorText.empty());
    }
}

TEST_F(FacilityTest, OnlyHttpAndHttpsAreSpoken) {
    // An unsupported scheme is reported through the usual result, and the empty body shows that no
    // file content was handed over.
    auto result = Exchange({"GET", "file:///etc/hostname"});
    EXPECT_TRUE(result.NetworkError);
    EXPECT_TRUE(result.Body.empty());
}

TEST_F(FacilityTest, DisposingAbortsTheTransfer) {
    backend.Answer("GET", "/slow", Reply{200, "late", {}, "text/plain", 3.0});
    Recorder<TransferResult> recorder(facility.Send({"GET", backend.BaseUrl() + "/slow"}));
    // Waits until the server has seen the request, so that the disposal hits a transfer in flight
    // and not one still waiting to be sent.
    PumpUntil([&] { return backend.RequestCount() == 1; });
    EXPECT_EQ(facility.ActiveTransfers(), 1u);
    recorder.Dispose();
    // The transfer must be gone as soon as Dispose returns, without the help of another Pump.
    EXPECT_EQ(facility.ActiveTransfers(), 0u);
    // Gives a late result the chance to show up; the disposed recorder must receive neither a
    // value nor an end.
    facility.Pump();
    EXPECT_FALSE(recorder.Ended());
    EXPECT_TRUE(recorder.Values().empty());
}

TEST_F(FacilityTest, CookiesAreKeptUntilTheCacheIsCleared) {
    backend.Answer("GET", "/login", Reply{200, "", {{"Set-Cookie", "qz=abc; Path=/"}}});
    backend.Answer("GET", "/me", Reply{200});
    Exchange({"GET", backend.BaseUrl() + "/login"});
    Exchange({"GET", backend.BaseUrl() + "/me"});
    facility.ClearCookies();
    Exchange({"GET", backend.BaseUrl() + "/me"});
    // The log is in the order of sending: index 0 is the login, 1 the request that must carry the
    // cookie, and 2 the same request after the cookies were cleared.
    auto received = backend.Requests();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[1].Header("Cookie"), Maybe<std::string>("qz=abc"));
    EXPECT_TRUE(received[2].Header("Cookie").IsAbsent());
}

// A body meant for HTTPS (a password, a token) must never be re-sent in clear by a redirect.
TEST_F(FacilityTest, RedirectsKeepTheLevelOfTheScheme) {
    Testing::TestCertificate certificate;
    Backend::Server secure(certificate.Certificate(), certificate.Key());
    secure.Start();
    // The facility must accept the test certificate first. Otherwise every case that touches the
    // secure server would fail in the handshake, and a refused redirect could not be told from
    // that.
    facility.SetCertificateAuthorities(certificate.PemPath());
    // Both servers answer the same paths, so a case needs only a starting server and a target.
    // Status 307 keeps the method and the body, which means that following it sends the POST body
    // a second time.
    for (auto* server : {&backend, &secure}) {
        server->Answer("POST", "/to-http", Reply{307, "", {{"Location", backend.BaseUrl() + "/landing"}}});
        server->Answer("POST", "/to-https", Reply{307, "", {{"Location", secure.BaseUrl() + "/landing"}}});
        server->Answer("POST", "/landing", Reply{200, "landed"});
    }
    struct Case {
        std::string from;
        std::string path;
        bool followed;
    };
    // Only the step down from HTTPS to HTTP is refused. Staying on a scheme or moving up from HTTP
    // to HTTPS is followed.
    const Case cases[] = {{secure.BaseUrl(), "/to-http", false},
                          {secure.BaseUrl(), "/to-https", true},
                          {backend.BaseUrl(), "/to-http", true},
                          {backend.BaseUrl(), "/to-https", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + c.path);
        backend.ClearLog();
        secure.ClearLog();
        TransferRequest request{"POST", c.from + c.path};
        request.Body = Bytes(R"({"password":"hunter2"})");
        auto result = Exchange(request);
        // Counts arrivals at the landing path on both servers, each logged request adding 0 or 1.
        // A refused redirect must leave 0, which shows that the body was not sent on before the
        // error was reported.
        std::size_t landed = 0;
        for (auto* server : {&backend, &secure}) {
            for (const auto& received : server->Requests()) landed += received.Path == "/landing";
        }
        if (c.followed) {
            EXPECT_FALSE(result.NetworkError) << result.ErrorText;
            EXPECT_EQ(Text(result.Body), "landed");
            EXPECT_EQ(landed, 1u);
        } else {
            EXPECT_TRUE(result.NetworkError);
            EXPECT_EQ(result.ErrorText, "A redirect from HTTPS to another scheme was refused");
            EXPECT_EQ(landed, 0u);
        }
    }
    // A connection opened under the old authority could be reused without a new handshake, so idle
    // ones are closed before the authority is withdrawn.
    facility.CloseIdleConnections();
    facility.SetCertificateAuthorities({});
    secure.ClearLog();
    // Without its authority the same peer is not trusted.
    auto untrusted = Exchange({"POST", secure.BaseUrl() + "/landing"});
    EXPECT_TRUE(untrusted.NetworkError);
    // The exchange must break off in the handshake, before the server gets a request to log.
    EXPECT_EQ(secure.RequestCount(), 0u);
    facility.CloseIdleConnections();
}

TEST_F(FacilityTest, AReplyBodyLongerThanTheLimitAbortsTheTransfer) {
    struct Case {
        std::string name;
        std::size_t size;
        bool chunked;
        std::size_t limit;
        bool taken;
    };
    const std::size_t eightMiB = DefaultMaxBodyBytes;
    // The limit is inclusive: 1000 bytes pass a limit of 1000 and 1001 do not. Sizes are tried
    // both announced and chunked, because a chunked reply does not tell its length in advance and
    // can only be measured while it arrives.
    const Case cases[] = {
        {"at the limit, chunked", 1000, true, 1000, true},
        {"over the limit, chunked", 1001, true, 1000, false},
        {"at the limit, announced", 1000, false, 1000, true},
        {"over the limit, announced", 1001, false, 1000, false},
        {"over the default limit, chunked", eightMiB + 1, true, eightMiB, false},
        {"over the default limit, announced", eightMiB + 1, false, eightMiB, false},
        {"a caller that asks for more", eightMiB + 1, true, 2 * eightMiB, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reply reply{200, std::string(c.size, 'x'), {}, "text/plain"};
        reply.Chunked = c.chunked;
        backend.Answer("GET", "/big", reply);
        TransferRequest request{"GET", backend.BaseUrl() + "/big"};
        // Cases at the default limit leave the field alone, so they test the value a new request
        // starts with.
        if (c.limit != eightMiB) request.MaxBodyBytes = c.limit;
        auto result = Exchange(request);
        EXPECT_EQ(result.NetworkError, !c.taken);
        EXPECT_EQ(result.BodyTooLarge, !c.taken);
        // A body that is too long is dropped as a whole; not even the bytes within the limit are
        // handed over.
        EXPECT_EQ(result.Body.size(), c.taken ? c.size : 0u);
        if (!c.taken) {
            EXPECT_EQ(result.ErrorText,
                      "The reply body is longer than the limit of " + std::to_string(c.limit) + " bytes");
        }
        facility.CloseIdleConnections();  // an aborted transfer leaves nothing half-read behind
    }
}

TEST_F(FacilityTest, ReachabilityCanBeReplacedAndRestored) {
    // An empty function brings back the system's own check. The result is compared with that check
    // and not with true, so the test also holds on a machine without a network.
    facility.SetReachability([] { return false; });
    EXPECT_FALSE(facility.IsInternetReachable());
    facility.SetReachability({});
    EXPECT_EQ(facility.IsInternetReachable(), SystemReachability());
}

}  // namespace
}  // namespace Korvane::Http

#include "Platform/Engine/Host.h"

namespace Korvane::Http {
namespace {

// The host pumps the facility once a frame; a result arrives inside a frame.
TEST_F(FacilityTest, AHostFrameStepDrivesTheTransfers) {
    backend.Answer("GET", "/frame", Reply{200, "f"});
    Engine::Host host;
    // The test makes no Pump call of its own, so the result can only come through this step when
    // RunFrame runs it.
    auto step = host.AddFrameStep([this] { facility.Pump(); });
    Recorder<TransferResult> recorder(facility.Send({"GET", backend.BaseUrl() + "/frame"}));
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!recorder.Ended() && std::chrono::steady_clock::now() < until) {
        host.RunFrame(1.0f / 60);
        facility.WaitForActivity(std::chrono::milliseconds(10));
    }
    // Stops the test here if the deadline passed without a result, since the next line reads the
    // first value.
    ASSERT_EQ(recorder.Values().size(), 1u);
    EXPECT_EQ(Text(recorder.Values()[0].Body), "f");
    step.Dispose();
}

}  // namespace
}  // namespace Korvane::Http
