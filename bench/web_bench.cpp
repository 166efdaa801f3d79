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
#include "LoopbackBench.h"
#include "Platform/Http/Facility.h"
#include "backend/Server.h"

namespace {

using namespace Korvane;
using namespace Korvane::Web::Client;
using Bench::InAppLogger;
using Bench::NullText;
using Bench::PumpUntilDone;

// Both the loopback server and the immediate service answer with this body, so the figures with
// and without transport are for the same payload.
const std::string kBody =
    R"({"board":"a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p","board_words":"ab,cd","jwt_token":"0123456789abcdef"})";

// Hands the same request on, unchanged, as a stream of one value, so the proxy step runs but adds
// almost no work of its own.
class PassRequest final : public IRequestProxy {
public:
    Rx::Observable<RequestPtr> Proxy(const RequestPtr& request) override {
        return Rx::Observable<RequestPtr>::Return(request);
    }
};

class PassResponse final : public IResponseProxy {
public:
    Rx::Observable<HttpWebResponse> Proxy(const RequestPtr&, const HttpWebResponse& response) override {
        // Only a 401 gives a stream with the response in it. Any other status, such as the
        // loopback server's 200, gives one that completes without a value.
        if (response.StatusCode() != 401) return Rx::Observable<HttpWebResponse>::Empty();
        return Rx::Observable<HttpWebResponse>::Return(response);
    }
};

// Sets up the server, the reachability answer and a silent logger for one benchmark, and takes the
// server and logger down again at the end of the scope. Declare it before clients and requests, so
// that it is destroyed after them.
struct Loopback {
    Loopback() {
        // The answer is registered under the bare path, while Url() adds the query "?lang=es" to
        // it.
        server.Answer("GET", "/api/board/es", Korvane::Backend::Reply{200, kBody});
        server.Start();
        // A fixed answer keeps the exchanges independent of whether the machine has a network;
        // loopback needs none.
        Http::Facility::Default().SetReachability([] { return true; });
        Generic::Logger::LogTool::SetLogger(std::make_shared<NullText>());
    }
    ~Loopback() {
        // The idle connections are closed while the server still runs, so none is left in the
        // shared facility pointing at a server that has stopped.
        Http::Facility::Default().CloseIdleConnections();
        server.Stop();
        Generic::Logger::LogTool::Reset();
    }
    std::string Url() const { return server.BaseUrl() + "/api/board/es?lang=es"; }
    Korvane::Backend::Server server;
};

void BM_ClientPipelineGet(benchmark::State& state) {
    Loopback backend;
    // The client is built once, outside the timing. Each iteration pays for creating the request,
    // its headers and the exchange itself.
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
        // A failed exchange marks the whole run as an error, so its time is not reported as a
        // normal result.
        if (!PumpUntilDone(request->Send())) state.SkipWithError("exchange failed");
    }
    state.SetItemsProcessed(state.iterations());
}
// Wall-clock time is used because the thread waits for the exchange, and a wait hardly shows in
// CPU time. The fixed count gives both exchange benchmarks the same number of requests.
BENCHMARK(BM_ClientPipelineGet)->Iterations(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Sends the same cookie to the same address, but without the bearer token, proxies and in-app
// logger. The difference from BM_ClientPipelineGet therefore includes the cost of all of these.
void BM_FacilityGet(benchmark::State& state) {
    Loopback backend;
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
    // There is no Loopback here to silence the log, so the benchmark sets the logger itself and
    // resets it after the loop.
    Generic::Logger::LogTool::SetLogger(std::make_shared<NullText>());
    auto logger = std::make_shared<InAppLogger>();
    auto service = std::make_shared<Bench::ImmediateService>(kBody);
    for (auto _ : state) {
        auto request = HttpWebRequest::Get("http://127.0.0.1:1/api/board/es?lang=es", service, logger)
                           ->SetRequestProxy(std::make_shared<PassRequest>())
                           ->SetResponseProxy(std::make_shared<PassResponse>());
        request->PutHeaders("Cookie", "qz_session=0123456789abcdef");
        request->AddBearerAuthentication("0123456789abcdef0123");
        // The callback holds done by reference and the variable lives for one iteration, so
        // completion has to arrive before the iteration ends.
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
