// Sequential GET exchanges with the loopback test backend: through the whole client pipeline (request and
// response proxies, masked log entries into the in-app log), through the bare HTTP facility, and through the
// pipeline alone with an answer that needs no transport. The pipeline's own cost per request is the last
// figure; the first two show it against a real exchange.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "Foundation/Logging/LogTool.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Http/Facility.h"
#include "backend/Server.h"

namespace {

using namespace Korvane;
using namespace Korvane::Web::Client;

const std::string kBody =
    R"({"board":"a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":"ab,cd","jwt_token":"0123456789abcdef"})";

class PassRequest final : public IRequestProxy {
public:
    Rx::Observable<RequestPtr> Proxy(const RequestPtr& request) override {
        return Rx::Observable<RequestPtr>::Return(request);
    }
};

class PassResponse final : public IResponseProxy {
public:
    Rx::Observable<HttpWebResponse> Proxy(const RequestPtr&, const HttpWebResponse& response) override {
        if (response.StatusCode() != 401) return Rx::Observable<HttpWebResponse>::Empty();
        return Rx::Observable<HttpWebResponse>::Return(response);
    }
};

class NullText final : public Generic::Logger::LogTool::LogText {
public:
    void SetText(const std::string& text) override { benchmark::DoNotOptimize(text.size()); }
};

// Writes every entry into the in-app log, as the game's logger does.
class InAppLogger final : public Loggers::ILogger {
public:
    void Write(const std::string&, const std::string& message) override { Generic::Logger::LogTool::AddLine(message); }
};

// Answers at once, so that only the pipeline is measured.
class ImmediateService final : public IRequestService {
public:
    Rx::Observable<HttpWebResponse> Execute(const RequestPtr&) override {
        return Rx::Observable<HttpWebResponse>::Return(HttpWebResponse(200, kBody));
    }
};

struct Backend {
    Backend() {
        server.Answer("GET", "/api/board/es", Backend::Reply{200, kBody});
        server.Start();
        Http::Facility::Default().SetReachability([] { return true; });
        Generic::Logger::LogTool::SetLogger(std::make_shared<NullText>());
    }
    ~Backend() {
        Http::Facility::Default().CloseIdleConnections();
        server.Stop();
        Generic::Logger::LogTool::Reset();
    }
    std::string Url() const { return server.BaseUrl() + "/api/board/es?lang=es"; }
    Backend::Server server;
};

template <class T>
bool PumpUntilDone(const Rx::Observable<T>& stream) {
    bool done = false;
    bool failed = false;
    auto subscription = stream.Subscribe([](const T&) {}, [&](const std::exception_ptr&) { done = failed = true; },
                                         [&] { done = true; });
    auto& facility = Http::Facility::Default();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < until) {
        facility.Pump();
        if (!done) facility.WaitForActivity(std::chrono::milliseconds(5));
    }
    subscription.Dispose();
    return done && !failed;
}

void BM_ClientPipelineGet(benchmark::State& state) {
    Backend backend;
    auto client = ReactiveWebClientBuilder::New()
                      .WithLogger(std::make_shared<InAppLogger>())
                      .WithRequestProxy(std::make_shared<PassRequest>())
                      .WithResponseProxy(std::make_shared<PassResponse>())
                      .Build();
    std::string url = backend.Url();
    for (auto _ : state) {
        auto request = client->Get(url);
        request->PutHeaders("Cookie", "qz_session=0123456789abcdef");
        request->AddBearerAuthentication("0123456789abcdef0123");
        if (!PumpUntilDone(request->Send())) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ClientPipelineGet)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_FacilityGet(benchmark::State& state) {
    Backend backend;
    std::string url = backend.Url();
    for (auto _ : state) {
        Http::TransferRequest request{"GET", url, {{"Cookie", "qz_session=0123456789abcdef"}}};
        request.TimeoutSeconds = 10;
        if (!PumpUntilDone(Http::Facility::Default().Send(request))) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FacilityGet)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PipelineWithoutTransport(benchmark::State& state) {
    Generic::Logger::LogTool::SetLogger(std::make_shared<NullText>());
    auto logger = std::make_shared<InAppLogger>();
    auto service = std::make_shared<ImmediateService>();
    for (auto _ : state) {
        auto request = HttpWebRequest::Get("http://127.0.0.1:1/api/board/es?lang=es", service, logger)
                           ->SetRequestProxy(std::make_shared<PassRequest>())
                           ->SetResponseProxy(std::make_shared<PassResponse>());
        request->PutHeaders("Cookie", "qz_session=0123456789abcdef");
        request->AddBearerAuthentication("0123456789abcdef0123");
        bool done = false;
        request->Send().Subscribe([](const HttpWebResponse&) {}, [&](const std::exception_ptr&) {},
                                  [&] { done = true; });
        benchmark::DoNotOptimize(done);
    }
    Generic::Logger::LogTool::Reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PipelineWithoutTransport)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
