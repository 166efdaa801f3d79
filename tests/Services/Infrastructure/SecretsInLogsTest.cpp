/*
 * Sends a generated secret through the plain or the authenticated web client against a scripted
 * backend, once for each place a request or reply can carry it, and checks that the logs keep its
 * hidden part out. A table row supplies the sending function, and the loop below scripts, sends,
 * waits for the end and gathers the output. Both clients write to one logger, which also feeds the
 * process-wide in-app log and the console, so each row starts by clearing what the previous one
 * left. A row counts only if the secret really travelled and the client logged the exchange.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/Recorder.h"
#include "Support/TestBackendFixture.h"

namespace Korvane::Tallorin::Services::Infrastructure {
namespace {

using Backend::Reply;
using Korvane::Testing::Recorder;
using Web::Client::HttpWebResponse;
using Response = Rx::Observable<HttpWebResponse>;

// Keeps every entry and passes it on to the in-app log and the console, as the game's web logger does.
class ForwardingLogger final : public Web::Client::Loggers::ILogger {
public:
    // The message is kept exactly as the client hands it over. Nothing is shortened here, so any
    // masking has to be done before Write is called.
    void Write(const std::string&, const std::string& message) override {
        entries.push_back(message);
        Generic::Logger::LogTool::AddLine(message);
        Generic::Logger::Console::Log(message);
    }
    std::vector<std::string> entries;
};

// Records the texts the in-app log pushes to its display, so the search covers what a player would
// see as well as what the log stores.
class ShownTexts final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// The signed-in user the authenticated client sends as, with a plain session and token unless a case sets one.
class SettableCredentials {
public:
    SettableCredentials() { Reset(); }
    // Replaces the whole user, so a session or token stored by one case can't leak into the next.
    // The expiry lies an hour ahead, so the user isn't already expired when a case sends.
    void Reset() {
        service->Save(Services::Dtos::User{.Id = 7,
                                           .Session = "plain-session",
                                           .jwt_token = "plain-access",
                                           .ExpirationTime = LocalClock::Now() + std::chrono::hours(1)});
    }
    void SetSession(const std::string& session) {
        // Needs a stored user to dereference, which the constructor's Reset provides. Reading,
        // changing and saving the user leaves its token and expiry as they were.
        auto user = *service->Credentials();
        user.Session = session;
        service->Save(user);
    }
    void SetAccessToken(const std::string& token) { service->SetJwtToken(token); }

    // Initialised here and not in the constructor's body, so it already exists when that body
    // calls Reset.
    std::shared_ptr<EngineCredentialsService> service =
        std::make_shared<EngineCredentialsService>("prod", std::make_shared<Storage::InMemoryPreferences>(),
                                                   std::make_shared<Korvane::Testing::InMemorySecureStorage>());
};

// A distinct secret of 32 letters and digits for each case.
std::string SecretNumber(std::size_t n) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The factor n + 1 keeps the first seed from being zero. A zero state would stay zero through
    // every shift and xor and give 32 times the letter A. The multiplier is odd, so different n
    // give different seeds modulo 2^64.
    std::uint64_t state = 0x9E3779B97F4A7C15ull * (n + 1);
    std::string secret;
    for (int i = 0; i < 32; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // sizeof counts the closing zero byte, so 1 is taken off: 63 - 1 = 62, and the index runs
        // from 0 to 61.
        secret += alphabet[state % (sizeof alphabet - 1)];
    }
    return secret;
}

class SecretsInLogsTest : public Korvane::Testing::TestBackendFixture {
protected:
    void SetUp() override {
        TestBackendFixture::SetUp();
        // Both clients get the same logger, so a row reads one list of entries whichever client it
        // uses.
        plain = Web::Client::ReactiveWebClientBuilder::New().WithLogger(logger).Build();
        errors = errorBus.AsObservable().Subscribe([](const std::exception_ptr&) {});
        authenticated = std::make_shared<AuthenticatedWebClient>(
            errorBus, Web::Client::ReactiveWebClientBuilder::New().WithLogger(logger).Build(), credentials->service,
            nullptr, nullptr);
    }
    // LogTool is reached through static calls and outlives the fixture, so its text and display
    // are reset before another test runs.
    void TearDown() override {
        errors.Dispose();
        Generic::Logger::LogTool::Reset();
        TestBackendFixture::TearDown();
    }

    std::string Url(const std::string& path) const { return backend.BaseUrl() + path; }

    std::shared_ptr<ForwardingLogger> logger = std::make_shared<ForwardingLogger>();
    std::shared_ptr<ShownTexts> shown = std::make_shared<ShownTexts>();
    std::shared_ptr<SettableCredentials> credentials = std::make_shared<SettableCredentials>();
    std::shared_ptr<Web::Client::ReactiveWebClient> plain;
    std::shared_ptr<AuthenticatedWebClient> authenticated;
    Rx::Subject<std::exception_ptr> errorBus;
    Rx::Disposable errors;
};

// One row of the table. The place appears in the failure trace, and send runs inside the loop,
// after the logs are cleared and the output is captured.
struct Carried {
    std::string place;
    std::size_t shown;  // how many of the secret's own characters the log may show
    // Scripts the backend for the path and sends the secret (or has it sent back).
    std::function<Response(const std::string& path, const std::string& secret)> send;
};

// Each secret goes through the client in one place of a request, a reply or an error reply; then every line of
// the web client's log, the in-app log, standard output and standard error is searched for the secret and for
// what comes after its visible cut.
TEST_F(SecretsInLogsTest, NoLogHoldsAWholeSecretWhereverItIsCarried) {
    auto ok = [this](const std::string& method, const std::string& path) {
        backend.Answer(method, path, Reply{200, R"({"ok":true})"});
    };
    // Builds a reply body around the secret. With before "token=" and after "&expires=1" the
    // backend answers "token=<secret>&expires=1".
    auto replying = [this](int status, std::string before, std::string after, std::string type = "application/json") {
        // The returned function runs after replying has ended, so it copies the texts. Capturing
        // them by reference would leave it reading dead parameters.
        return [=, this](const std::string& path, const std::string& secret) {
            backend.Answer("GET", path, Reply{status, before + secret + after, {}, type});
            return plain->Get(Url(path))->Send();
        };
    };
    // The body is put together as plain text, so a row can also send a form, or JSON that breaks
    // off right after the secret.
    auto posting = [ok, this](std::string before, std::string after) {
        return [=, this](const std::string& path, const std::string& secret) {
            ok("POST", path);
            return plain->Post(Url(path))->SendJson(before + secret + after);
        };
    };
    auto header = [ok, this](std::string name, std::string prefix) {
        return [=, this](const std::string& path, const std::string& secret) {
            ok("GET", path);
            auto request = plain->Get(Url(path));
            request->PutHeaders(name, prefix + secret);
            return request->Send();
        };
    };
    // The page parameter goes first, so the secret has to be found behind another parameter and
    // not only right after the question mark.
    auto query = [ok, this](std::string name) {
        return [=, this](const std::string& path, const std::string& secret) {
            ok("GET", path);
            auto request = plain->Get(Url(path));
            request->AddQueryParam("page", "2");
            request->AddQueryParam(name, secret);
            return request->Send();
        };
    };
    // Writes the parameter into the address by hand, so the secret reaches the client as part of
    // the URL and not through AddQueryParam.
    auto inUrl = [ok, this](std::string text) {
        return [=, this](const std::string& path, const std::string& secret) {
            ok("GET", path);
            return plain->Get(Url(path) + text + secret)->Send();
        };
    };
    // The answer is scripted for the path after replacement, since that is what reaches the
    // backend: "/case9/:sessionId/items" is sent as "/case9/<secret>/items".
    auto pathParam = [ok, this](std::string name) {
        return [=, this](const std::string& path, const std::string& secret) {
            ok("DELETE", path + "/" + secret + "/items");
            auto request = plain->Delete(Url(path) + "/:" + name + "/items");
            request->ReplacePathParam(":" + name, secret);
            return request->Send();
        };
    };
    // Covers three ways for the authenticated client to meet the secret: store puts it in the
    // credentials, the word SECRET in the reply body is swapped for it, or urlText places it in
    // the address.
    auto signedIn = [this](std::function<void(SettableCredentials&, const std::string&)> store, Reply reply,
                           std::string urlText = {}) {
        return [=, this](const std::string& path, const std::string& secret) {
            store(*credentials, secret);
            // The captured reply is const inside this lambda, so the marker is replaced in a copy.
            Reply answer = reply;
            auto at = answer.Body.find("SECRET");
            // 6 is the length of the marker. Only its first occurrence is replaced, and a body
            // without it goes out unchanged.
            if (at != std::string::npos) answer.Body.replace(at, 6, secret);
            backend.Answer("GET", path, answer);
            std::string url = Url(path);
            if (!urlText.empty()) url += urlText + secret;
            return authenticated->Get(url);
        };
    };
    // For rows whose secret travels in the reply or the URL: the plain session and token from
    // Reset stay in place.
    auto keep = [](SettableCredentials&, const std::string&) {};

    // The rows for passwords, the session cookie and the stored session allow no visible
    // character, the bearer and stored access token rows allow three, and the others ten. A row's
    // index also decides its path and its secret.
    const std::vector<Carried> cases = {
        // requests through the plain client
        {"bearer token", 3,
         [ok, this](const std::string& path, const std::string& secret) {
             ok("GET", path);
             auto request = plain->Get(Url(path));
             request->AddBearerAuthentication(secret);
             return request->Send();
         }},
        {"session cookie", 0, header("Cookie", "qz_session=")},
        {"X-Session-Id header", 10, header("X-Session-Id", "")},
        {"x-api-key header", 10, header("x-api-key", "")},
        {"X-Password header", 0, header("X-Password", "")},
        {"installationId query parameter", 10, query("installationId")},
        {"password query parameter", 0, query("password")},
        {"access_token written into the URL", 10, inUrl("?access_token=")},
        {"Signature written into the URL after another parameter", 10, inUrl("?page=2&Signature=")},
        {"sessionId path parameter", 10, pathParam("sessionId")},
        {"receipt path parameter", 10, pathParam("receipt")},
        {"password form field", 0, posting("user=ann&password=", "&remember=1")},
        {"apiKey form field", 10, posting("apiKey=", "")},
        {"jwt member", 10, posting(R"({"jwt":")", R"("})")},
        {"nested refreshToken member", 10, posting(R"({"user":{"name":"ann","refreshToken":")", R"("}})")},
        {"installation_id in an array of objects", 10, posting(R"([{"installation_id":")", R"("}])")},
        {"text deep inside a secret object", 10, posting(R"({"secrets":{"list":[")", R"("]}})")},
        {"newPassword member", 0, posting(R"({"email":"a@b","newPassword":")", R"("})")},
        {"token in a truncated JSON body", 10, posting(R"({"a":1,"token":")", "")},
        {"sessionKey in plain text", 10, posting(R"(note "sessionKey": )", " end")},
        // replies
        {"jwt_token in a reply", 10, replying(200, R"({"jwt_token":")", R"(","user":1})")},
        {"receipts array in a reply", 10, replying(200, R"({"receipts":[")", R"("]})")},
        {"refresh_token in a truncated reply", 10, replying(200, R"({"user":{"refresh_token":")", "")},
        {"token form in a plain reply", 10, replying(200, "token=", "&expires=1", "text/plain")},
        {"signed URL in a reply", 10, replying(200, R"({"avatar":"https://cdn/a.png?signature=)", R"(&w=2"})")},
        // error replies
        {"token in a 401 body", 10, replying(401, R"({"error":"expired","token":")", R"("})")},
        {"password in a plain 500 body", 0, replying(500, "password=", "", "text/plain")},
        {"apikey deep in a 422 body", 10, replying(422, R"({"details":{"fields":[{"apikey":")", R"("}]}})")},
        // the authenticated client
        {"stored session", 0,
         signedIn([](SettableCredentials& c, const std::string& s) { c.SetSession(s); }, Reply{200, R"({"ok":1})"})},
        {"stored access token", 3,
         signedIn([](SettableCredentials& c, const std::string& s) { c.SetAccessToken(s); }, Reply{200, "{}"})},
        {"token in a 401 body, authenticated", 10,
         signedIn(keep, Reply{401, R"({"error":"expired","token":"SECRET"})"})},
        {"secret form in a plain 500 body, authenticated", 10,
         signedIn(keep, Reply{500, "client_secret=SECRET", {}, "text/plain"})},
        {"installationId written into the URL, authenticated", 10,
         signedIn(keep, Reply{200, "{}"}, "?installationId=")},
        {"session in a reply, authenticated", 10, signedIn(keep, Reply{200, R"({"session":{"id":"SECRET"}})"})},
    };

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.place);
        const std::string secret = SecretNumber(i);
        const std::string path = "/case" + std::to_string(i);
        logger->entries.clear();
        Generic::Logger::LogTool::Reset();
        Generic::Logger::LogTool::SetLogger(shown);
        // Cleared after SetLogger, so a text pushed while the display was being attached doesn't
        // count for this row.
        shown->texts.clear();
        backend.ClearLog();
        credentials->Reset();

        // Capturing starts before send, because building or starting the request may already
        // write. Both captures must be ended before an assertion can leave the loop, so no ASSERT
        // stands between here and the last GetCaptured call.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Recorder<HttpWebResponse> recorder(c.send(path, secret));
        PumpUntil([&] { return recorder.Ended(); });
        std::vector<std::string> lines = logger->entries;
        lines.push_back(Generic::Logger::LogTool::Log());
        lines.insert(lines.end(), shown->texts.begin(), shown->texts.end());
        lines.push_back(testing::internal::GetCapturedStdout());
        lines.push_back(testing::internal::GetCapturedStderr());

        // The case carried the secret whole, and the exchange was logged.
        std::string carried;
        // Guards against an empty success: if the secret had never left the client or come back,
        // its absence from the logs would prove nothing.
        for (const auto& received : backend.Requests()) {
            carried += received.Target + received.Body;
            for (const auto& [name, value] : received.Headers) carried += value;
        }
        for (const auto& value : recorder.Values()) carried += value.Body();
        // With an error status the body arrives inside the error and not as a value, so it is
        // collected from there.
        IfError<Web::Client::Error::HttpWebResponseError>(recorder.Error(),
                                                          [&](const auto& error) { carried += error.Body(); });
        EXPECT_NE(carried.find(secret), std::string::npos) << "the secret did not travel";
        // Must stop the test on failure, because the next line reads the first entry.
        ASSERT_FALSE(logger->entries.empty());
        EXPECT_NE(logger->entries[0].find(path), std::string::npos);

        // With shown at 10, characters 0 to 9 may appear and the last 22 are searched for. A line
        // with the whole secret contains that tail too, so one search finds both. With shown at 0
        // the tail is the entire secret.
        const std::string hidden = secret.substr(c.shown);
        for (const auto& line : lines) EXPECT_EQ(line.find(hidden), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Services::Infrastructure
