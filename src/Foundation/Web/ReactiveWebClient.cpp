/*
 * Makes requests for four verbs through one shared path and assembles the client that does so.
 * Each verb hands its HttpWebRequest factory to Make, which creates a service from the client's
 * current schedulers and size limit, then adds the logger and both proxies. Build applies the
 * builder's settings on top of a client from Create, so a setting left out keeps its default.
 */
#include "Foundation/Web/ReactiveWebClient.h"

#include "Foundation/Web/EngineWebRequestService.h"

namespace Korvane::Web::Client {

namespace {
// Everything runs on the main thread, which pumps the HTTP facility; the default schedulers run at once.
Rx::SchedulerPtr DefaultScheduler() {
    return Rx::ImmediateScheduler::Instance();
}
}  // namespace

// Fills in the logger and both schedulers, while the proxies stay null.
std::shared_ptr<ReactiveWebClient> ReactiveWebClient::Create() {
    auto client = std::make_shared<ReactiveWebClient>();
    client->logger_ = std::make_shared<Utilities::EmptyLogger>();
    client->mainThread_ = DefaultScheduler();
    client->background_ = DefaultScheduler();
    return client;
}

// The template can be defined in this source file because it is private and the verbs that call it
// stand below.
template <class Factory>
RequestPtr ReactiveWebClient::Make(Factory factory, const std::string& uri) {
    auto service = std::make_shared<EngineWebRequestService>(mainThread_, background_, Http::Facility::Default(),
                                                             maxResponseBytes_);
    // A proxy that was never set is passed on as null.
    return factory(uri, service, logger_)->SetRequestProxy(requestProxy_)->SetResponseProxy(responseProxy_);
}

RequestPtr ReactiveWebClient::Get(const std::string& uri) {
    return Make(&HttpWebRequest::Get, uri);
}
RequestPtr ReactiveWebClient::Post(const std::string& uri) {
    return Make(&HttpWebRequest::Post, uri);
}
RequestPtr ReactiveWebClient::Delete(const std::string& uri) {
    return Make(&HttpWebRequest::Delete, uri);
}
RequestPtr ReactiveWebClient::Put(const std::string& uri) {
    return Make(&HttpWebRequest::Put, uri);
}

ReactiveWebClientBuilder ReactiveWebClientBuilder::New() {
    ReactiveWebClientBuilder builder;
    builder.mainThread_ = DefaultScheduler();
    builder.background_ = DefaultScheduler();
    return builder;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithRequestProxy(std::shared_ptr<IRequestProxy> proxy) {
    requestProxy_ = std::move(proxy);
    return *this;
}
ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithResponseProxy(std::shared_ptr<IResponseProxy> proxy) {
    responseProxy_ = std::move(proxy);
    return *this;
}
ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithLogger(std::shared_ptr<Loggers::ILogger> logger) {
    logger_ = std::move(logger);
    return *this;
}
ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithMainThreadScheduler(Rx::SchedulerPtr scheduler) {
    mainThread_ = std::move(scheduler);
    return *this;
}
ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithAsyncThreadScheduler(Rx::SchedulerPtr scheduler) {
    background_ = std::move(scheduler);
    return *this;
}

ReactiveWebClientBuilder& ReactiveWebClientBuilder::WithMaxResponseBytes(std::size_t bytes) {
    maxResponseBytes_ = bytes;
    return *this;
}

// Starts from a fresh client at each call, so one builder can build several; they share its
// logger, proxy and scheduler objects.
std::shared_ptr<ReactiveWebClient> ReactiveWebClientBuilder::Build() const {
    auto client = ReactiveWebClient::Create();
    // A null setting is skipped: WithLogger(nullptr) leaves Create's EmptyLogger in place.
    if (logger_) client->SetLogger(logger_);
    if (requestProxy_) client->SetRequestProxy(requestProxy_);
    if (responseProxy_) client->SetResponseProxy(responseProxy_);
    if (mainThread_) client->SetMainThreadScheduler(mainThread_);
    if (background_) client->SetAsyncThreadScheduler(background_);
    // Without a given limit the client keeps Http::DefaultMaxBodyBytes.
    if (maxResponseBytes_) client->SetMaxResponseBytes(*maxResponseBytes_);
    return client;
}

}  // namespace Korvane::Web::Client
