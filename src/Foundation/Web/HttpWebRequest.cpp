/*
 * Builds HTTP requests step by step and sends them as a cold stream. Builders write into this
 * request, into a clone, or into both, and clones share their parameter maps until a builder swaps
 * in a copy. The URL getters compute the address from the stored template and maps at each call.
 * The Send overloads turn their body into text and meet in SendJson, which takes a snapshot and
 * chains request proxy, service, response proxy, logging and status check. Nothing runs before a
 * subscription, and a status of 400 or more ends as an error.
 */
#include "Foundation/Web/HttpWebRequest.h"

#include "Foundation/Reactive/EngineReactiveX/EngineRxExtensions.h"
#include "Foundation/Web/Errors.h"
#include "Foundation/Web/LogEntries.h"
#include "Foundation/Web/UrlEncoding.h"

namespace Korvane::Web::Client {

namespace {

using Methods::HttpMethod;

// The first value of a proxy's stream goes on and ends the step; an empty stream lets the fallback through.
template <class T>
Rx::Observable<T> FirstOr(const Rx::Observable<T>& source, T fallback) {
    // The lambda owns its copy of the fallback, because the source may complete long after this
    // call has returned.
    return EngineReactiveX::EngineRxExtensions::SwitchIfEmpty(
        source, [fallback = std::move(fallback)] { return Rx::Observable<T>::Return(fallback); });
}

// Swaps a null logger for one that drops its entries, so SendJson can write without a null check.
std::shared_ptr<Loggers::ILogger> OrEmpty(std::shared_ptr<Loggers::ILogger> logger) {
    if (logger) return logger;
    return std::make_shared<Utilities::EmptyLogger>();
}

}  // namespace

HttpWebRequest::HttpWebRequest(std::string uri, std::shared_ptr<IRequestService> service,
                               std::shared_ptr<Loggers::ILogger> logger, Methods::HttpMethod method)
    : uri_(std::move(uri)), requestService_(std::move(service)), method_(method), logger_(OrEmpty(std::move(logger))) {}

RequestPtr HttpWebRequest::Get(const std::string& uri, std::shared_ptr<IRequestService> service,
                               std::shared_ptr<Loggers::ILogger> logger) {
    return std::make_shared<HttpWebRequest>(uri, std::move(service), std::move(logger), HttpMethod::Get);
}
RequestPtr HttpWebRequest::Post(const std::string& uri, std::shared_ptr<IRequestService> service,
                                std::shared_ptr<Loggers::ILogger> logger) {
    return std::make_shared<HttpWebRequest>(uri, std::move(service), std::move(logger), HttpMethod::Post);
}
RequestPtr HttpWebRequest::Put(const std::string& uri, std::shared_ptr<IRequestService> service,
                               std::shared_ptr<Loggers::ILogger> logger) {
    return std::make_shared<HttpWebRequest>(uri, std::move(service), std::move(logger), HttpMethod::Put);
}
RequestPtr HttpWebRequest::Delete(const std::string& uri, std::shared_ptr<IRequestService> service,
                                  std::shared_ptr<Loggers::ILogger> logger) {
    return std::make_shared<HttpWebRequest>(uri, std::move(service), std::move(logger), HttpMethod::Delete);
}

// Works on a copy of the template, so uri_ keeps its placeholders and a parameter changed later
// still finds its place. A leading colon is dropped from the key before the search: ":id" looks
// for "id". Replacements run in map order, each on the result of the one before.
std::string HttpWebRequest::GetUrl() const {
    std::string url = uri_;
    for (const auto& [key, value] : *pathParams_) {
        std::string name = !key.empty() && key[0] == ':' ? key.substr(1) : key;
        url = Utilities::StringExtensions::SafeReplace(url, name, Utilities::EncodePathSegment(value), true);
    }
    return url;
}

std::string HttpWebRequest::GetAbsUrl() const {
    std::string pieces;
    for (const auto& [name, value] : *queryParams_) {
        // A piece holds at least "=", even for an empty name and value, so this test is true from
        // the second parameter on. With page 2 and size 10 the result is "page=2&size=10".
        if (!pieces.empty()) pieces += "&";
        pieces += Utilities::PercentEncode(name) + "=" + Utilities::PercentEncode(value);
    }
    return pieces.empty() ? GetUrl() : GetUrl() + "?" + pieces;
}

RequestPtr HttpWebRequest::Url(const std::string& uri) {
    // Assigned before cloning, so this request and the returned one both carry the new address.
    uri_ = uri;
    return Clone();
}

// Changes the clone only. The two requests still share their maps, so a query parameter added
// later to this one also shows in the returned one.
RequestPtr HttpWebRequest::Method(Methods::HttpMethod method) {
    auto next = Clone();
    next->method_ = method;
    return next;
}

RequestPtr HttpWebRequest::AddBearerAuthentication(const std::string& token) {
    return PutHeaders("Authorization", "Bearer " + token);
}

// The write goes into the shared map first, so this request and those sharing its map see it. The
// result then gets its own copy: if r1 adds a and returns r2, adding b through r2 leaves r1 with a
// alone.
RequestPtr HttpWebRequest::AddQueryParam(const std::string& name, const std::string& value) {
    queryParams_->Set(name, value);
    auto next = Clone();
    next->queryParams_ = std::make_shared<OrderedMap>(*queryParams_);
    return next;
}

RequestPtr HttpWebRequest::ReplacePathParam(const std::string& key, const std::string& value) {
    // Looks for the key as given, colon included, in the unsubstituted template. It runs before
    // the write, so an unknown key throws and leaves the map as it was, and a key already set can
    // be set again.
    if (uri_.find(key) == std::string::npos) throw PathParamInUrlNotFoundException(key);
    pathParams_->Set(key, value);
    auto next = Clone();
    next->pathParams_ = std::make_shared<OrderedMap>(*pathParams_);
    return next;
}

RequestPtr HttpWebRequest::Timeout(std::int32_t seconds) {
    auto next = Clone();
    next->timeoutSeconds_ = seconds;
    return next;
}

RequestPtr HttpWebRequest::PutHeaders(const std::string& name, const std::string& value) {
    headers_->Set(name, value);
    auto next = Clone();
    next->headers_ = std::make_shared<OrderedMap>(*headers_);
    return next;
}

// Unlike the single-header form, this merges into a fresh map, so neither this request nor those
// sharing its headers change. The given headers are set after the existing ones.
RequestPtr HttpWebRequest::PutHeaders(const OrderedMap& headers) {
    auto merged = std::make_shared<OrderedMap>(*headers_);
    for (const auto& [name, value] : headers) merged->Set(name, value);
    auto next = Clone();
    next->headers_ = std::move(merged);
    return next;
}

RequestPtr HttpWebRequest::UseHttpContinue() {
    auto next = Clone();
    next->useHttpContinue_ = true;
    return next;
}

// A null proxy is allowed and makes SendJson skip that step.
RequestPtr HttpWebRequest::SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) {
    auto next = Clone();
    next->requestProxy_ = std::move(proxy);
    return next;
}

RequestPtr HttpWebRequest::SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) {
    auto next = Clone();
    next->responseProxy_ = std::move(proxy);
    return next;
}

// Sends an empty body, which also overwrites a body left by an earlier send on this request.
Rx::Observable<HttpWebResponse> HttpWebRequest::Send() {
    return SendJson(std::string());
}
Rx::Observable<HttpWebResponse> HttpWebRequest::Send(const Json::JsonObject& body) {
    return SendJson(body.ToString());
}
Rx::Observable<HttpWebResponse> HttpWebRequest::Send(const Json::JsonArrayObject& body) {
    return SendJson(Json::WriteNode(body.GetJArray()));
}
Rx::Observable<HttpWebResponse> HttpWebRequest::Send(const std::string& body) {
    return SendJson(body);
}
Rx::Observable<HttpWebResponse> HttpWebRequest::SendJsonObject(const Json::JsonObject& body) {
    return Send(body);
}
Rx::Observable<HttpWebResponse> HttpWebRequest::SendJsonArray(const Json::JsonArrayObject& body) {
    return Send(body);
}

Rx::Observable<HttpWebResponse> HttpWebRequest::SendJson(const std::string& body) {
    // Must come before the clone, or the snapshot would carry the previous body.
    body_ = body;
    RequestPtr snapshot = Clone();  // fixed body and fields, shared maps
    // Copied to locals so that the lambdas below do not depend on this object, which may be gone
    // when the stream is subscribed. The proxies therefore stay those of the request Send was
    // called on, even if the request proxy puts another request in its place.
    auto requestProxy = requestProxy_;
    auto responseProxy = responseProxy_;
    auto service = requestService_;
    auto logger = logger_;
    const std::string tag(LogEntries::Tag);

    // Deferring makes each subscription run the whole chain again, proxies included. Map changes
    // made between this call and the subscription still reach the snapshot.
    return Rx::Observable<HttpWebResponse>::Defer([=] {
        auto proxied = requestProxy ? FirstOr(requestProxy->Proxy(snapshot), snapshot)
                                    : Rx::Observable<RequestPtr>::Return(snapshot);
        return proxied.SelectMany([=](const RequestPtr& request) {
            // Logged after the request proxy, so the entry shows the request that goes to the
            // service.
            logger->Write(tag, LogEntries::Request(*request));
            // Sits directly on the exchange, so it sees neither errors from the response proxy nor
            // the status error thrown below. The error is passed on unchanged, whether or not it
            // has a log entry.
            auto exchanged = service->Execute(request).CatchAll([=](const std::exception_ptr& error) {
                if (auto entry = LogEntries::Failure(*request, error)) logger->Write(tag, *entry);
                return Rx::Observable<HttpWebResponse>::Throw(error);
            });
            return exchanged
                .SelectMany([=](const HttpWebResponse& response) {
                    // Runs before the status check, so a proxy can replace a failed answer, such
                    // as a 401, with a good one and the caller sees no error.
                    return responseProxy ? FirstOr(responseProxy->Proxy(request, response), response)
                                         : Rx::Observable<HttpWebResponse>::Return(response);
                })
                .Select([=](const HttpWebResponse& response) {
                    // Written after the proxy and before the check: the entry shows the response
                    // passed on, and a 404 is logged before it is thrown.
                    logger->Write(tag, LogEntries::Response(*request, response.StatusCode(), response.Body()));
                    if (response.StatusCode() >= 400) throw Error::HttpWebResponseError(response);
                    return response;
                });
        });
    });
}

}  // namespace Korvane::Web::Client
