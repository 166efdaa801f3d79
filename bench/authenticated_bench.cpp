// The game's authenticated GET: on loopback against the local backend's world (a signed-in call it checks and
// answers), and without transport, beside the same request through the bare web client. The difference of the
// two pipeline figures is what the game layer (stored credentials read, connection check, 401 proxy, the game's
// log with its secrets shortened, the error routing) adds to each request.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Authentication/Platform/Security/FileSecureStorage.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "LoopbackBench.h"
#include "Platform/Http/Facility.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/EngineCredentialsService.h"
#include "Services/Infrastructure/EngineReactiveWebLogger.h"
#include "Services/Infrastructure/Monolith.h"
#include "Services/Infrastructure/Platform.h"
#include "Services/Infrastructure/TallorinWebClientRequestProxy.h"
#include "Services/Infrastructure/TallorinWebClientResponseProxy.h"
#include "Support/InMemorySecureStorage.h"
#include "Support/TempDirectory.h"
#include "backend/Server.h"
#include "backend/World/Accounts.h"

namespace {

using namespace Korvane;
using namespace Korvane::Tallorin::Services;
using namespace Korvane::Tallorin::Services::Infrastructure;
using Bench::InAppLogger;
using Bench::NullText;
using Bench::PumpUntilDone;
using Web::Client::HttpWebResponse;
using Web::Client::RequestPtr;

// The body ImmediateService returns for every request: a list of one favourite, the same number
// SignedIn records for its player in the world.
const std::string kFavorites = R"({"list":[{"id":2,"username":"bo","facebook_name":"","facebook_id":"",)"
                               R"("fb_show_name":false,"fb_show_picture":false,"is_app_user":true}]})";

// A web client whose requests never leave the process.
class ImmediateClient final : public Web::Client::IWebClient {
public:
    ImmediateClient(std::shared_ptr<Web::Client::Loggers::ILogger> logger,
                    std::shared_ptr<Web::Client::IRequestProxy> requests,
                    std::shared_ptr<Web::Client::IResponseProxy> responses)
        : logger_(std::move(logger)), requests_(std::move(requests)), responses_(std::move(responses)) {}
    // Bind reads the proxies when a request is made, so a new proxy applies to later requests and
    // not to those already handed out.
    void SetRequestProxy(std::shared_ptr<Web::Client::IRequestProxy> proxy) override { requests_ = std::move(proxy); }
    void SetResponseProxy(std::shared_ptr<Web::Client::IResponseProxy> proxy) override {
        responses_ = std::move(proxy);
    }
    // The request is built by the web client's own factory; only the service it is given differs,
    // answering in the process instead of sending. The other three verbs work the same way.
    RequestPtr Get(const std::string& uri) override {
        return Bind(Web::Client::HttpWebRequest::Get(uri, service_, logger_));
    }
    RequestPtr Post(const std::string& uri) override {
        return Bind(Web::Client::HttpWebRequest::Post(uri, service_, logger_));
    }
    RequestPtr Delete(const std::string& uri) override {
        return Bind(Web::Client::HttpWebRequest::Delete(uri, service_, logger_));
    }
    RequestPtr Put(const std::string& uri) override {
        return Bind(Web::Client::HttpWebRequest::Put(uri, service_, logger_));
    }

private:
    // Null proxies are passed on as they are, which is how the bare client's benchmark runs
    // without any.
    RequestPtr Bind(const RequestPtr& request) {
        return request->SetRequestProxy(requests_)->SetResponseProxy(responses_);
    }
    std::shared_ptr<Bench::ImmediateService> service_ = std::make_shared<Bench::ImmediateService>(kFavorites);
    std::shared_ptr<Web::Client::Loggers::ILogger> logger_;
    std::shared_ptr<Web::Client::IRequestProxy> requests_;
    std::shared_ptr<Web::Client::IResponseProxy> responses_;
};

// A signed-in player of the local backend, its credentials stored in memory or in the data directory's files.
struct SignedIn {
    // Sets up everything a signed-in call needs before any timing starts: accounts in the world,
    // credentials in the chosen storage, a running server and the process-wide HTTP and log
    // settings.
    explicit SignedIn(bool inFiles) {
        std::shared_ptr<Korvane::Platform::Security::ISecureStorage> secure;
        if (inFiles) {
            // The files go into the temporary directory, which is declared first and so already
            // exists here.
            secure = std::make_shared<Korvane::Platform::Security::FileSecureStorage>(data.Path());
        } else {
            secure = std::make_shared<Testing::InMemorySecureStorage>();
        }
        credentials = std::make_shared<EngineCredentialsService>(
            "prod", std::make_shared<Storage::InMemoryPreferences>(), secure);
        userId = world.Accounts().AddUser({.Email = "ana@example.com"});
        // The inner AddUser runs first and yields the id of the second account, which then becomes
        // the player's one favourite.
        world.Accounts().AddFavorite(userId, world.Accounts().AddUser({.Email = "bo@example.com"}));
        const auto issued = world.Accounts().SignIn(userId);
        // The session and tokens stored here are those the world has just issued, so it recognises
        // the calls made with them. The expiry lies a day ahead, well beyond the length of a run.
        credentials->Save(Tallorin::Services::Dtos::User{.Id = userId,
                                                         .Username = "ana",
                                                         .Email = "ana@example.com",
                                                         .Session = issued.Session,
                                                         .jwt_token = issued.AccessToken,
                                                         .refresh_token = issued.RefreshToken,
                                                         .ExpirationTime = LocalClock::Now() + std::chrono::hours(24)});
        // The fallback is set before the start, so the server has the world's routes from its
        // first request on.
        server.SetFallback(world.AsHandler());
        server.Start();
        // Reports the network as reachable whatever the state of the host, since loopback needs no
        // outside connection.
        Http::Facility::Default().SetReachability([] { return true; });
        Generic::Logger::LogTool::SetLogger(std::make_shared<NullText>());
    }
    // The facility and the log belong to the process and outlive this object. Idle connections are
    // closed while their server still runs, so none to a stopped server is left for the next
    // benchmark, which starts its own.
    ~SignedIn() {
        Http::Facility::Default().CloseIdleConnections();
        server.Stop();
        Generic::Logger::LogTool::Reset();
    }
    // The web client is passed in because it is what separates the loopback run from the one
    // without transport; the credentials and the game layer are the same for both.
    std::shared_ptr<AuthenticatedWebClient> Client(std::shared_ptr<Web::Client::IWebClient> web) {
        return std::make_shared<AuthenticatedWebClient>(errorBus, std::move(web), credentials, nullptr, nullptr);
    }
    // Shares the credentials object with the client, so both work on the same stored user. The
    // address comes from the server, which the constructor has already started.
    std::shared_ptr<TallorinWebClientResponseProxy> ResponseProxy() {
        return std::make_shared<TallorinWebClientResponseProxy>(
            credentials, Tallorin::Services::Infrastructure::Platform(server.BaseUrl() + "/platform"));
    }
    std::string FavoritesUrl() const { return Monolith(server.BaseUrl() + "/monolith").FriendsList(userId); }

    // The order of these members matters, as they are destroyed in reverse: the credentials go
    // before the directory their files may lie in, and the server before the world its fallback
    // points to.
    Testing::TempDirectory data;
    Backend::World world;
    Backend::Server server;
    std::shared_ptr<EngineCredentialsService> credentials;
    std::int64_t userId = 0;
    Rx::Subject<std::exception_ptr> errorBus;
};

void BM_AuthenticatedGetOnLoopback(benchmark::State& state) {
    SignedIn player(state.range(0) != 0);
    auto client = player.Client(Web::Client::ReactiveWebClientBuilder::New()
                                    .WithLogger(std::make_shared<EngineReactiveWebLogger>())
                                    .WithRequestProxy(std::make_shared<TallorinWebClientRequestProxy>())
                                    .WithResponseProxy(player.ResponseProxy())
                                    .Build());
    // Built once outside the loop, so that making the address is not timed.
    const std::string url = player.FavoritesUrl();
    for (auto _ : state) {
        // Waits for the end of the stream, so the exchanges run one after another and an iteration
        // is one whole exchange.
        if (!PumpUntilDone(client->Get(url))) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
// Argument 0 keeps the credentials in memory and 1 in files. Real time is used because this
// thread's CPU time would leave out the waiting for the server.
BENCHMARK(BM_AuthenticatedGetOnLoopback)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

void BM_AuthenticatedGetWithoutTransport(benchmark::State& state) {
    // The server is started here too, but only the stored credentials and the address are used; no
    // request reaches it.
    SignedIn player(state.range(0) != 0);
    // The same logger and proxies as on loopback, so the two figures differ by the transport and
    // not by the game layer.
    auto client = player.Client(std::make_shared<ImmediateClient>(std::make_shared<EngineReactiveWebLogger>(),
                                                                  std::make_shared<TallorinWebClientRequestProxy>(),
                                                                  player.ResponseProxy()));
    const std::string url = player.FavoritesUrl();
    for (auto _ : state) {
        if (!PumpUntilDone(client->Get(url))) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
// Without UseRealTime the items per second are worked out from CPU time, unlike those of the
// loopback run.
BENCHMARK(BM_AuthenticatedGetWithoutTransport)->Arg(0)->Arg(1)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The same request, headers and all, through the bare web client: no proxies, the in-app log of the entries.
void BM_WebClientGetWithoutTransport(benchmark::State& state) {
    SignedIn player(false);
    ImmediateClient client(std::make_shared<InAppLogger>(), nullptr, nullptr);
    const std::string url = player.FavoritesUrl();
    // Read once before the loop, so the cost of reading the store stays out of this figure. The
    // dereference relies on SignedIn having saved a user.
    const auto user = *player.credentials->Credentials();
    for (auto _ : state) {
        auto request = client.Get(url);
        // The headers are set inside the loop because each iteration makes a new request, and so
        // their cost is part of the bare client's figure.
        request->PutHeaders("Cookie", "qz_session=" + user.Session);
        request->AddBearerAuthentication(user.jwt_token);
        Generic::Http::ReactiveHttpExtensions::WithUserAgentHeader(request);
        if (!PumpUntilDone(request->Send())) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WebClientGetWithoutTransport)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
