/*
 * Follows calls through the authenticated client: credentials that have expired are renewed by an
 * installation log-in, the cookie, bearer and user agent are added, and a 401 leads to a token
 * renewal and a second sending. The backend's log shows these steps in order, credentials what was
 * saved, reported what reached the bus, and console what was logged. The response proxy counts the
 * 401 answers of a URL and gives up at the third in a row. Header order is checked on a plain
 * socket.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "Foundation/Json/Errors.h"
#include "Foundation/Web/Errors.h"
#include "Services/Infrastructure/ClientErrors.h"
#include "Services/Infrastructure/ClientLayer.h"
#include "Services/ServiceErrors.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Services::Dtos::User;
using Web::Client::HttpWebResponse;
using Web::Client::Error::HttpWebResponseError;
using Web::Client::Error::NetworkException;

class AuthenticatedWebClientTest : public Testing::ClientLayerFixture {
protected:
    // A path that belongs to one user: the backend answers it for the signed-in id and refuses it
    // with 403 for another.
    std::string FavoritesUrl(std::int64_t id) const { return monolith->FriendsList(id); }
};

TEST(SessionCookieTest, TheStoredSessionGetsTheCookieNameInFrontUnlessItHoldsIt) {
    // The name is looked for anywhere in the value, not just at its start, so the third case stays
    // as it is. An empty session still yields the name with an equals sign.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "qz_session=abc"},
        {"qz_session=abc", "qz_session=abc"},
        {"lang=es; qz_session=abc", "lang=es; qz_session=abc"},
        {"", "qz_session="},
    };
    for (const auto& [session, cookie] : cases) {
        SCOPED_TRACE(session);
        EXPECT_EQ(AuthenticatedWebClient::SessionCookie(session), cookie);
    }
}

// One HTTP exchange on a socket of its own, so that the header lines are seen in the order they came (the
// loopback server keeps its headers sorted).
class RawExchange {
public:
    // Everything up to listen happens in the constructor's own thread, so a client may connect as
    // soon as the object exists, even if accept has not been reached yet.
    RawExchange() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zero-initialised, so the port is 0 and the system picks a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // getsockname overwrites address with the port actually given, which the next step reads
        // in network byte order.
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("no listening socket");
        }
        port_ = ntohs(address.sin_port);
        // Serves a single connection. accept blocks until a client comes, so a test has to send a
        // request to Url(), or the join in HeaderLines and in the destructor would not return.
        thread_ = std::thread([this] {
            const int peer = accept(listener_, nullptr, nullptr);
            std::string received;
            char buffer[4096];
            // The blank line ends the request head and may arrive split over several reads, so the
            // search runs over all that was received so far. A body is not waited for.
            while (received.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = read(peer, buffer, sizeof buffer);
                // 0 means that the peer closed, a negative value an error; either way no more will
                // come.
                if (got <= 0) break;
                received.append(buffer, static_cast<std::size_t>(got));
            }
            // The length of 2 matches the body {}, and Connection: close tells the client not to
            // use the socket again.
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            (void)!write(peer, answer.data(), answer.size());
            close(peer);
            // Cut before the blank line, so the last header line has no line break behind it.
            // HeaderLines relies on this.
            head_ = received.substr(0, received.find("\r\n\r\n"));
        });
    }
    ~RawExchange() {
        // The thread uses listener_, so it has to end before the descriptor is closed.
        if (thread_.joinable()) thread_.join();
        close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/raw"; }
    // The header lines of the request, in order.
    std::vector<std::string> HeaderLines() {
        // The thread writes head_, so it may be read only after the join. A second call finds the
        // thread already joined and returns the same lines.
        if (thread_.joinable()) thread_.join();
        std::vector<std::string> lines;
        // The first line break ends the request line, which is thereby left out.
        std::size_t start = head_.find("\r\n");
        while (start != std::string::npos) {
            const std::size_t end = head_.find("\r\n", start + 2);
            // For "GET /raw HTTP/1.1\r\nA: 1\r\nB: 2", start is 17 and end 23, which gives 4
            // characters from 19 on, "A: 1". Then start is 23 and no end is found, so the rest
            // from 25 on, "B: 2", is taken and the loop stops.
            lines.push_back(head_.substr(start + 2, end == std::string::npos ? std::string::npos : end - start - 2));
            start = end;
        }
        return lines;
    }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string head_;
};

TEST_F(AuthenticatedWebClientTest, EveryRequestCarriesTheCookieTheBearerAndTheUserAgentInThatOrder) {
    const auto user = StoreSignedIn(AddDeviceUser());
    RawExchange exchange;
    auto answered = Run(authenticated->Get(exchange.Url()));
    ASSERT_EQ(answered->Values().size(), 1u);
    std::vector<std::string> ours;
    for (const auto& line : exchange.HeaderLines()) {
        // Keeps the three headers in the order received and passes over those the transport adds,
        // whose place does not matter.
        for (const char* name : {"Cookie: ", "Authorization: ", "User-Agent: "}) {
            if (line.rfind(name, 0) == 0) ours.push_back(line);
        }
    }
    EXPECT_EQ(ours,
              (std::vector<std::string>{"Cookie: qz_session=" + user.Session, "Authorization: Bearer " + user.jwt_token,
                                        "User-Agent: Quindareos-Engine " + std::string(Generic::PlatformName())}));
    EXPECT_TRUE(reported.empty());
}

TEST_F(AuthenticatedWebClientTest, GetAndDeleteSendNoBodyAndPostAndPutSendTheirs) {
    StoreSignedIn(AddDeviceUser());
    // The same reply for all four methods, so that only the requests differ.
    for (const char* method : {"GET", "DELETE", "POST", "PUT"}) backend.Answer(method, "/echo", Reply{200, "{}"});
    const std::string url = backend.BaseUrl() + "/echo";
    Run(authenticated->Get(url));
    Run(authenticated->Delete(url));
    Run(authenticated->Post(url, R"({"a":1})"));
    // An empty body must neither turn the call into another method nor keep it from being sent.
    Run(authenticated->Post(url, ""));
    Run(authenticated->Put(url, R"({"b":2})"));
    const auto sent = RequestsTo("/echo");
    ASSERT_EQ(sent.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"GET", ""}, {"DELETE", ""}, {"POST", R"({"a":1})"}, {"POST", ""}, {"PUT", R"({"b":2})"}};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Method, expected[i].first);
        EXPECT_EQ(sent[i].Body, expected[i].second);
    }
}

// Credentials whose expiry is now count as expired: the installation log-in runs first, its user is stored, and
// the caller's request goes out with the new session and token.
TEST_F(AuthenticatedWebClientTest, ExpiredCredentialsAreRenewedByTheInstallationLogInAndSavedBeforeTheCall) {
    // Holds the clock still, so the expiry set below is exactly now when it is checked and not
    // already a moment past. This tests the boundary itself.
    Korvane::Testing::ScopedLocalClock clock(LocalClock::Now());
    const auto id = AddDeviceUser();
    const auto stale = StoreSignedIn(id, LocalClock::Now());
    credentials->SetNotificationId("push-7");
    // Filled while the answer passes through the stream, which proves that the renewed user was
    // stored by then and not merely by the end of the test.
    Maybe<User> storedWhenAnswered;
    auto stream = authenticated->Get(FavoritesUrl(id)).Do([this, &storedWhenAnswered](const HttpWebResponse&) {
        storedWhenAnswered = credentials->Credentials();
    });
    EXPECT_EQ(backend.RequestCount(), 0u) << "nothing is sent before the subscription";
    auto answered = Run(stream);
    ASSERT_EQ(answered->Values().size(), 1u);

    const auto requests = backend.Requests();
    // The log-in and the call itself. The order matters, because the call needs the session and
    // token that the log-in brings.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Path, "/ixtal/api/authentication/login-with-installation");
    const auto body = nlohmann::json::parse(requests[0].Body);
    EXPECT_EQ(body, (nlohmann::json{{"email", "ana@example.com"},
                                    {"device", "ANDROID"},
                                    {"installationId", installationId->id},
                                    {"notificationId", "push-7"}}));
    // The log-in is sent without the stale session and token, as it goes by the installation id.
    EXPECT_FALSE(requests[0].Header("Authorization"));
    EXPECT_FALSE(requests[0].Header("Cookie"));
    ASSERT_TRUE(storedWhenAnswered);
    EXPECT_NE(storedWhenAnswered->Session, stale.Session);
    EXPECT_GT(storedWhenAnswered->ExpirationTime, LocalClock::Now());
    EXPECT_EQ(requests[1].Header("Cookie"), Maybe<std::string>("qz_session=" + storedWhenAnswered->Session));
    EXPECT_EQ(requests[1].Header("Authorization"), Maybe<std::string>("Bearer " + storedWhenAnswered->jwt_token));
}

TEST_F(AuthenticatedWebClientTest, EachSubscriptionOfAnExpiredCallLogsInAgain) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id, LocalClock::Now() - std::chrono::minutes(1));
    // Both subscriptions below log in, although the first one has already stored fresh
    // credentials. The need for a renewal belongs to the stream as it was built, so a new Get is
    // required to profit from them.
    auto stream = authenticated->Get(FavoritesUrl(id));
    Run(stream);
    Run(stream);
    EXPECT_EQ(RequestsTo("/login-with-installation").size(), 2u);
    EXPECT_EQ(RequestsTo("/favorites").size(), 2u);
}

TEST_F(AuthenticatedWebClientTest, AFailedReLogInFailsWithItsOwnErrorSavesNothingAndReportsNothing) {
    // An account with a password is refused the installation log-in, which is how the renewal is
    // made to fail.
    const auto id = world.Accounts().AddUser({.Email = "pat@example.com", .Password = std::string("secret-9")});
    const auto stale = StoreSignedIn(id, LocalClock::Now() - std::chrono::minutes(1));
    auto failed = Run(authenticated->Get(FavoritesUrl(id)));
    EXPECT_TRUE(failed->FailedWith<UserHasPassword>());
    // The stale user stays stored, so a failed renewal does not sign anyone out.
    EXPECT_EQ(credentials->Credentials()->Session, stale.Session);
    // The caller's request is not tried with the expired credentials.
    EXPECT_TRUE(RequestsTo("/favorites").empty());
    EXPECT_TRUE(reported.empty());
}

TEST_F(AuthenticatedWebClientTest, WithNothingStoredTheCallFailsAndNothingIsSent) {
    auto failed = Run(authenticated->Get(FavoritesUrl(1)));
    ASSERT_TRUE(failed->Failed());
    EXPECT_EQ(failed->ErrorMessage(), "User has no credentials");
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_TRUE(reported.empty());
}

TEST_F(AuthenticatedWebClientTest, WithoutNetworkNothingIsSentAndNoConnectionErrorReachesBothTheCallerAndTheBus) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    facility.SetReachability([] { return false; });
    auto failed = Run(authenticated->Get(FavoritesUrl(id)));
    ASSERT_TRUE(failed->FailedWith<NoConnectionError>());
    IfError<NoConnectionError>(failed->Error(),
                               [&](const NoConnectionError& e) { EXPECT_EQ(e.Url(), FavoritesUrl(id)); });
    // Exactly one report: the error that also goes to the caller must not reach the bus twice.
    EXPECT_EQ(Reported<NoConnectionError>(), 1);
    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(backend.RequestCount(), 0u);
    EXPECT_TRUE(console.Lines().empty()) << "a refused request is not logged";
}

TEST_F(AuthenticatedWebClientTest, ADroppedConnectionEndsTheStreamEmptyWithANetworkExceptionOnTheBus) {
    StoreSignedIn(AddDeviceUser());
    backend.Answer("GET", "/dropped", Reply{200, "", {}, "application/json", 0, true});
    auto ended = Run(authenticated->Get(backend.BaseUrl() + "/dropped"));
    // The caller sees a normal end without a value and no error. Whoever needs to tell this from
    // an answer has to look for the missing value, as the exception goes only to the bus.
    EXPECT_TRUE(ended->Completed());
    EXPECT_TRUE(ended->Values().empty());
    EXPECT_EQ(Reported<NetworkException>(), 1);
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(AuthenticatedWebClientTest, AnHttpErrorGoesOnToTheCallerAndIntoTheLogButNotOntoTheBus) {
    StoreSignedIn(AddDeviceUser());
    backend.Answer("GET", "/broken", Reply{503, R"({"message":"down"})"});
    auto failed = Run(authenticated->Get(backend.BaseUrl() + "/broken"));
    EXPECT_TRUE(failed->FailedWith<HttpWebResponseError>());
    EXPECT_TRUE(reported.empty());
    bool logged = false;
    // Keeps a match once it is found, so the line may stand anywhere among the others in the log.
    for (const auto& line : console.Lines()) logged = logged || line == R"(Code: 503 Body: {"message":"down"})";
    EXPECT_TRUE(logged);
}

// The access token expired on the backend: the 401 renews both tokens, stores them and sends the call again.
TEST_F(AuthenticatedWebClientTest, AnExpiredAccessTokenIsRenewedAndTheCallSentAgain) {
    const auto id = AddDeviceUser();
    const auto user = StoreSignedIn(id);
    // Only the access token is expired. The refresh token and the stored expiry time remain good,
    // so the call goes out first and the renewal starts from its 401.
    world.Accounts().ExpireAccessTokens(id);
    auto answered = Run(authenticated->Get(FavoritesUrl(id)));
    ASSERT_EQ(answered->Values().size(), 1u);
    EXPECT_EQ(answered->Values()[0].StatusCode(), 200);

    const auto requests = backend.Requests();
    // The refused call, the renewal, and the call sent again.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].Method, "POST");
    EXPECT_EQ(requests[1].Path, "/platform/games/KTQ/users/" + std::to_string(id) + "/tokens");
    // The renewal is authorised by the refresh token, not by the access token that was just
    // refused, and it carries neither cookie nor user agent.
    EXPECT_EQ(requests[1].Header("Authorization"), Maybe<std::string>("Bearer " + user.refresh_token));
    EXPECT_FALSE(requests[1].Header("Cookie"));
    EXPECT_FALSE(requests[1].Header("User-Agent"));
    EXPECT_EQ(requests[1].Body, "");
    const auto stored = *credentials->Credentials();
    EXPECT_NE(stored.jwt_token, user.jwt_token);
    EXPECT_NE(stored.refresh_token, user.refresh_token);
    // Only the two tokens are replaced; the session is taken over unchanged from the stored user.
    EXPECT_EQ(stored.Session, user.Session);
    EXPECT_EQ(requests[2].Header("Authorization"), Maybe<std::string>("Bearer " + stored.jwt_token));
    EXPECT_TRUE(reported.empty());
}

TEST_F(AuthenticatedWebClientTest, ThreeRefusalsInARowGiveUpWithRenegotiateTokenExceptionOnTheBus) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    // The reply stays in force, so a renewed token does not help and each new sending is refused
    // too.
    backend.Answer("GET", "/refused", Reply{401, R"({"message":"no"})"});
    auto failed = Run(authenticated->Get(backend.BaseUrl() + "/refused?x=1"));
    EXPECT_TRUE(failed->FailedWith<RenegotiateTokenException>());
    EXPECT_EQ(failed->ErrorMessage(), "Could not renegotiate token.");
    EXPECT_EQ(Reported<RenegotiateTokenException>(), 1);
    // The sequence is 401, renewal, 401, renewal, 401, give up: three sendings with two renewals
    // between them. No renewal follows the third refusal.
    EXPECT_EQ(RequestsTo("/refused").size(), 3u);
    EXPECT_EQ(RequestsTo("/tokens").size(), 2u);
    EXPECT_TRUE(credentials->Credentials()) << "the stored credentials are left to the authentication use cases";

    // The counts start again for every URL.
    backend.ClearLog();
    // One refusal and then success, so a single renewal is enough for this URL.
    backend.AnswerInTurn("GET", "/other", {Reply{401}, Reply{200, "{}"}});
    auto other = Run(authenticated->Get(backend.BaseUrl() + "/other"));
    EXPECT_EQ(other->Values().size(), 1u);
}

// A long session: each expiry is cured by one renewal, and the URL's count goes back to 0 at every answer that is
// not a 401, so the third cure works as well as the first.
TEST_F(AuthenticatedWebClientTest, EveryCuredExpiryStartsTheCountOfTheUrlAgain) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    // Four rounds, one more than the three refusals at which a URL is given up. If the count were
    // not reset, a later round would fail.
    for (int cure = 1; cure <= 4; ++cure) {
        SCOPED_TRACE(cure);
        world.Accounts().ExpireAccessTokens(id);
        auto answered = Run(authenticated->Get(FavoritesUrl(id)));
        EXPECT_EQ(answered->Values().size(), 1u);
        EXPECT_EQ(responseProxy->UnauthorizedCount(FavoritesUrl(id)), 0);
    }
    EXPECT_EQ(RequestsTo("/tokens").size(), 4u);
    EXPECT_TRUE(reported.empty());
}

TEST_F(AuthenticatedWebClientTest, UrlsThatDifferOnlyInTheirQueryShareOneCount) {
    StoreSignedIn(AddDeviceUser());
    backend.Answer("GET", "/refused", Reply{401});
    const std::string url = backend.BaseUrl() + "/refused";
    // Built on the inner client, so that a query can be added; the bearer then has to be set by
    // hand, because only the authenticated client takes it from the stored credentials.
    auto request = jwtClient->Get(url);
    request->AddQueryParam("page", "1");
    request->AddBearerAuthentication(credentials->Credentials()->jwt_token);
    auto first = Run(request->Send());
    EXPECT_TRUE(first->FailedWith<RenegotiateTokenException>());
    EXPECT_EQ(RequestsTo("/refused").size(), 3u);
    // The requests sent again after a renewal keep their query.
    for (const auto& sent : RequestsTo("/refused")) EXPECT_EQ(sent.Query, "page=1");
}

// Calls that overlap right after the access token expired: the first 401 renews, the others wait for that
// renewal and go again with its token. One renewal, and the URL's budget is not spent: the four account-settings
// readers all read one URL at start.
TEST_F(AuthenticatedWebClientTest, CallsOverlappingOneExpiryShareOneRenewalAndSpendNoBudget) {
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    world.Accounts().ExpireAccessTokens(id);
    // A recorder subscribes when it is constructed, so all three calls are under way before
    // anything is pumped. Using Run here would finish one call before the next began.
    std::vector<std::unique_ptr<Korvane::Testing::Recorder<HttpWebResponse>>> calls;
    for (int i = 0; i < 3; ++i) {
        calls.push_back(
            std::make_unique<Korvane::Testing::Recorder<HttpWebResponse>>(authenticated->Get(FavoritesUrl(id))));
    }
    PumpUntil([&] {
        for (const auto& call : calls) {
            if (!call->Ended()) return false;
        }
        return true;
    });
    for (const auto& call : calls) {
        ASSERT_EQ(call->Values().size(), 1u) << call->ErrorMessage();
        EXPECT_EQ(call->Values()[0].StatusCode(), 200);
    }
    EXPECT_EQ(RequestsTo("/tokens").size(), 1u);
    const auto stored = *credentials->Credentials();
    const auto sent = RequestsTo("/favorites");
    // Three sendings with the expired token and three with the new one. The refused ones come
    // first in the log, hence the check from index 3 on.
    ASSERT_EQ(sent.size(), 6u);
    for (std::size_t i = 3; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].Header("Authorization"), Maybe<std::string>("Bearer " + stored.jwt_token));
    }
    // Three 401 answers came for this URL, as many as end a call elsewhere, but here they belong
    // to three calls and one expiry.
    EXPECT_EQ(responseProxy->UnauthorizedCount(FavoritesUrl(id)), 0);
    EXPECT_TRUE(reported.empty());

    // A call sent with the old token whose 401 comes after the renewal landed goes again with the new token.
    backend.ClearLog();
    world.Accounts().ExpireAccessTokens(id);
    // The first answer is held back for 0.3 seconds, so the quick call below meets its own 401 and
    // completes the renewal in the meantime.
    backend.AnswerInTurn("GET", "/slow", {Reply{401, "{}", {}, "application/json", 0.3}, Reply{200, "{}"}});
    Korvane::Testing::Recorder<HttpWebResponse> slow(authenticated->Get(backend.BaseUrl() + "/slow"));
    auto quick = Run(authenticated->Get(FavoritesUrl(id)));
    PumpUntil([&] { return slow.Ended(); });
    ASSERT_EQ(slow.Values().size(), 1u) << slow.ErrorMessage();
    EXPECT_EQ(quick->Values().size(), 1u);
    // The log was cleared, so this one renewal is the quick call's. The late 401 finds a newer
    // token stored and uses it without asking for another.
    EXPECT_EQ(RequestsTo("/tokens").size(), 1u);
    const auto renewed = credentials->Credentials()->jwt_token;
    EXPECT_EQ(RequestsTo("/slow").back().Header("Authorization"), Maybe<std::string>("Bearer " + renewed));
    EXPECT_EQ(responseProxy->UnauthorizedCount(backend.BaseUrl() + "/slow"), 0);
}

// An answer malformed inside a token fails with the reader's error, whose message must not carry the token on to
// the logs and the analytics.
TEST_F(AuthenticatedWebClientTest, AnAnswerMalformedInsideATokenFailsWithoutQuotingTheToken) {
    const std::string token = "eyJhbGciOiJIUzI1NiJ9.bm90LWEtcmVhbC10b2tlbi1idXQtbG9uZw.c2lnbmF0dXJl";
    const auto id = AddDeviceUser();
    StoreSignedIn(id);
    struct Case {
        std::string what;
        std::function<Rx::Observable<HttpWebResponse>()> call;
    };
    // Both bodies break while the token is being read: the log-in's ends without the closing
    // quote, and the renewal's has a raw control character inside the string, which JSON does not
    // allow.
    const Case cases[] = {
        {"the e-mail log-in",
         [&] {
             backend.Answer("POST", "/ixtal/api/authentication/login-with-jwt",
                            Reply{200, R"({"id":1,"jwt_token":")" + token, {{"Set-Cookie", "qz_session=s; Path=/"}}});
             // The user is turned into a dummy response only to give both cases the same stream
             // type. The log-in fails before this step is reached.
             return login->Login("ana@example.com", "secret").Select([](const User&) {
                 return HttpWebResponse(200, "");
             });
         }},
        {"the token renewal",
         [&] {
             // Forces a 401 on the call, as otherwise the malformed renewal answer would not be
             // requested at all.
             world.Accounts().ExpireAccessTokens(id);
             backend.Answer("POST", "/platform/games/KTQ/users/" + std::to_string(id) + "/tokens",
                            Reply{200, R"({"refreshToken":"r","token":")" + token + "\x01\"}"});
             return authenticated->Get(FavoritesUrl(id));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto failed = Run(c.call());
        ASSERT_TRUE(failed->FailedWith<Json::JsonReaderException>()) << failed->ErrorMessage();
        // Looks for 8 characters from inside the token, not for the whole of it, so a message that
        // quotes a longer piece around the point of failure is caught as well.
        EXPECT_EQ(failed->ErrorMessage().find(token.substr(9, 8)), std::string::npos) << failed->ErrorMessage();
    }
}

TEST_F(AuthenticatedWebClientTest, AnotherUsersPathIsRefusedWithoutARenewal) {
    const auto id = AddDeviceUser();
    const auto other = AddDeviceUser("bo@example.com");
    StoreSignedIn(id);
    auto refused = Run(authenticated->Get(FavoritesUrl(other)));
    ASSERT_TRUE(refused->FailedWith<HttpWebResponseError>());
    // A 403 passes to the caller as it is. It says that the token is valid but not for this path,
    // so a new one would change nothing.
    IfError<HttpWebResponseError>(refused->Error(), [](const auto& e) { EXPECT_EQ(e.StatusCode(), 403); });
    EXPECT_TRUE(RequestsTo("/tokens").empty());
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
