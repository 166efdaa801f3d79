/*
 * Declares the request class that holds an address template, parameter maps, a body and the
 * proxies and services needed to send it. Start from one of the four static factories, chain
 * builders on the returned pointer, and finish with a Send form. Cloning underlies the builders
 * and the send snapshot, and it copies map pointers rather than maps, which is why the order of
 * calls on related requests matters.
 */
#pragma once

#include <memory>
#include <string>

#include "Foundation/Web/IHttpWebRequest.h"

namespace Korvane::Web::Client {

// The one request implementation. Looks immutable but is not a value: the three maps are shared objects.
// Url, PutHeaders(name, value), AddBearerAuthentication, AddQueryParam and ReplacePathParam write into this
// request, then return a new request holding a copy of the map they wrote (Url: every map shared); the other
// builders return a new request sharing every map (PutHeaders(map) builds a fresh header map).
class HttpWebRequest final : public IHttpWebRequest, public std::enable_shared_from_this<HttpWebRequest> {
public:
    // The four factories differ only in the verb they set, and Method can change it later. The
    // service must not be null once a returned stream is subscribed; a null logger is accepted.
    static RequestPtr Get(const std::string& uri, std::shared_ptr<IRequestService> service,
                          std::shared_ptr<Loggers::ILogger> logger = nullptr);
    static RequestPtr Post(const std::string& uri, std::shared_ptr<IRequestService> service,
                           std::shared_ptr<Loggers::ILogger> logger = nullptr);
    static RequestPtr Put(const std::string& uri, std::shared_ptr<IRequestService> service,
                          std::shared_ptr<Loggers::ILogger> logger = nullptr);
    static RequestPtr Delete(const std::string& uri, std::shared_ptr<IRequestService> service,
                             std::shared_ptr<Loggers::ILogger> logger = nullptr);

    // Public because std::make_shared has to reach it.
    HttpWebRequest(std::string uri, std::shared_ptr<IRequestService> service, std::shared_ptr<Loggers::ILogger> logger,
                   Methods::HttpMethod method);

    // Computed at each call from the template and the current path parameters, so the result can
    // differ between calls.
    std::string GetUrl() const override;
    std::string GetAbsUrl() const override;
    // Hands out the live map, not a copy: a write through this pointer reaches the requests that
    // share the map.
    const SharedMap& GetPathParams() const override { return pathParams_; }
    // Empty until a send; afterwards the text of the latest one.
    const std::string& GetBody() const override { return body_; }
    Methods::HttpMethod GetMethod() const override { return method_; }
    std::int32_t GetTimeout() const override { return timeoutSeconds_; }
    const SharedMap& GetHeaders() const override { return headers_; }
    const SharedMap& GetQueryParams() const override { return queryParams_; }
    bool GetUseHttpContinue() const override { return useHttpContinue_; }
    // The template as set, with path placeholders still in place.
    const std::string& Uri() const { return uri_; }
    const std::shared_ptr<IRequestProxy>& RequestProxy() const { return requestProxy_; }
    const std::shared_ptr<IResponseProxy>& ResponseProxy() const { return responseProxy_; }
    // Not null even when none was given, since the constructor puts in an empty logger.
    const std::shared_ptr<Loggers::ILogger>& Logger() const { return logger_; }

    RequestPtr Url(const std::string& uri) override;
    RequestPtr Method(Methods::HttpMethod method) override;
    RequestPtr AddBearerAuthentication(const std::string& token) override;
    RequestPtr AddQueryParam(const std::string& name, const std::string& value) override;
    RequestPtr ReplacePathParam(const std::string& key, const std::string& value) override;
    RequestPtr Timeout(std::int32_t seconds) override;
    RequestPtr PutHeaders(const std::string& name, const std::string& value) override;
    RequestPtr PutHeaders(const OrderedMap& headers) override;
    // Turns the flag on for the returned request; no builder turns it off again.
    RequestPtr UseHttpContinue() override;

    // The seven forms differ only in how the body becomes text.
    Rx::Observable<HttpWebResponse> Send() override;
    Rx::Observable<HttpWebResponse> Send(const Json::JsonObject& body) override;
    Rx::Observable<HttpWebResponse> Send(const Json::JsonArrayObject& body) override;
    Rx::Observable<HttpWebResponse> Send(const std::string& body) override;
    Rx::Observable<HttpWebResponse> SendJsonObject(const Json::JsonObject& body) override;
    Rx::Observable<HttpWebResponse> SendJsonArray(const Json::JsonArrayObject& body) override;
    Rx::Observable<HttpWebResponse> SendJson(const std::string& body) override;

    RequestPtr SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) override;
    RequestPtr SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) override;

private:
    // A shallow copy: the new object points to the same three maps. A builder that wants them
    // apart must assign a new map afterwards. It returns the concrete type so that builders can
    // set private fields.
    std::shared_ptr<HttpWebRequest> Clone() const { return std::make_shared<HttpWebRequest>(*this); }

    std::string uri_;
    std::shared_ptr<IRequestService> requestService_;
    // The maps start out empty rather than null because getters and builders dereference them
    // unchecked. A copy takes over the source's pointers instead of running these initialisers.
    SharedMap queryParams_ = std::make_shared<OrderedMap>();
    SharedMap headers_ = std::make_shared<OrderedMap>();
    SharedMap pathParams_ = std::make_shared<OrderedMap>();
    std::string body_;
    bool useHttpContinue_ = false;
    // Null means no proxy, and SendJson passes the request or response straight on.
    std::shared_ptr<IRequestProxy> requestProxy_;
    std::shared_ptr<IResponseProxy> responseProxy_;
    Methods::HttpMethod method_;
    // Seconds; 10 applies unless Timeout is called.
    std::int32_t timeoutSeconds_ = 10;
    std::shared_ptr<Loggers::ILogger> logger_;
};

}  // namespace Korvane::Web::Client
