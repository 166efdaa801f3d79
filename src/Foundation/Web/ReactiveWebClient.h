/*
 * Lets callers start requests by verb through a small interface, and offers one client behind it
 * with a fluent builder. Code that holds an IWebClient can change the proxies and make requests;
 * the logger, schedulers and size limit can be set only on the concrete class or its builder.
 * Setters just replace a member that the next verb call reads, so a setting must be in place
 * before the request is made.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Foundation/Web/HttpWebRequest.h"
#include "Foundation/Web/Interfaces.h"
#include "Platform/Http/Facility.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Web::Client {

class IWebClient {
public:
    virtual ~IWebClient() = default;
    virtual void SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) = 0;
    virtual void SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) = 0;
    virtual RequestPtr Get(const std::string& uri) = 0;
    virtual RequestPtr Post(const std::string& uri) = 0;
    virtual RequestPtr Delete(const std::string& uri) = 0;
    virtual RequestPtr Put(const std::string& uri) = 0;
};

// Makes requests bound to a fresh engine request service and to the client's logger and proxies as they are
// at that moment; a proxy set later does not reach requests already made.
class ReactiveWebClient final : public IWebClient {
public:
    // No proxies, no log, the default schedulers.
    static std::shared_ptr<ReactiveWebClient> Create();

    // Null takes the proxy away for later requests.
    void SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) override { requestProxy_ = std::move(proxy); }
    void SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) override { responseProxy_ = std::move(proxy); }
    // Stores null as given, whereas the builder skips a null logger.
    void SetLogger(std::shared_ptr<Loggers::ILogger> logger) { logger_ = std::move(logger); }
    void SetMainThreadScheduler(Rx::SchedulerPtr scheduler) { mainThread_ = std::move(scheduler); }
    void SetAsyncThreadScheduler(Rx::SchedulerPtr scheduler) { background_ = std::move(scheduler); }
    // The longest reply body its requests take (8 MiB unless set); a longer one fails the send with
    // ResponseBodyTooLargeException.
    void SetMaxResponseBytes(std::size_t bytes) { maxResponseBytes_ = bytes; }

    RequestPtr Get(const std::string& uri) override;
    RequestPtr Post(const std::string& uri) override;
    RequestPtr Delete(const std::string& uri) override;
    RequestPtr Put(const std::string& uri) override;

    // Refers to the member itself, so a later SetLogger changes what a kept reference shows; copy
    // the pointer to hold on to the logger.
    const std::shared_ptr<Loggers::ILogger>& Logger() const { return logger_; }

private:
    // Factory is called with the URI, the service and the logger, and must return a request whose
    // proxy setters chain.
    template <class Factory>
    RequestPtr Make(Factory factory, const std::string& uri);

    // Null, like both schedulers, in a client made with the plain constructor; Create fills all
    // three.
    std::shared_ptr<Loggers::ILogger> logger_;
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Rx::SchedulerPtr mainThread_;
    Rx::SchedulerPtr background_;
    std::size_t maxResponseBytes_ = Http::DefaultMaxBodyBytes;
};

// Each With call returns this same builder. Their order does not matter, and a repeated call
// replaces the earlier value.
class ReactiveWebClientBuilder {
public:
    static ReactiveWebClientBuilder New();
    ReactiveWebClientBuilder& WithRequestProxy(std::shared_ptr<IRequestProxy> proxy);
    ReactiveWebClientBuilder& WithResponseProxy(std::shared_ptr<IResponseProxy> proxy);
    ReactiveWebClientBuilder& WithLogger(std::shared_ptr<Loggers::ILogger> logger);
    ReactiveWebClientBuilder& WithMainThreadScheduler(Rx::SchedulerPtr scheduler);
    ReactiveWebClientBuilder& WithAsyncThreadScheduler(Rx::SchedulerPtr scheduler);
    ReactiveWebClientBuilder& WithMaxResponseBytes(std::size_t bytes);
    std::shared_ptr<ReactiveWebClient> Build() const;

private:
    std::shared_ptr<Loggers::ILogger> logger_;
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Rx::SchedulerPtr mainThread_;
    Rx::SchedulerPtr background_;
    // Empty until a limit is given, so that Build can tell "not set" from a chosen number.
    Maybe<std::size_t> maxResponseBytes_;
};

}  // namespace Korvane::Web::Client
