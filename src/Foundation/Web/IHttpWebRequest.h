#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Json/JsonArray.h"
#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/HttpMethod.h"
#include "Foundation/Web/HttpWebResponse.h"
#include "Foundation/Web/Interfaces.h"
#include "Foundation/Web/OrderedMap.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Web::Client {

// A request description. Builders return a new request, but the header, query and path builders first write
// into the request they are called on, and requests share their parameter maps (see HttpWebRequest).
class IHttpWebRequest {
public:
    virtual ~IHttpWebRequest() = default;

    virtual std::string GetUrl() const = 0;     // path parameters substituted, no query
    virtual std::string GetAbsUrl() const = 0;  // with the query string
    virtual const SharedMap& GetPathParams() const = 0;
    virtual const std::string& GetBody() const = 0;
    virtual Methods::HttpMethod GetMethod() const = 0;
    virtual std::int32_t GetTimeout() const = 0;
    virtual const SharedMap& GetHeaders() const = 0;
    virtual const SharedMap& GetQueryParams() const = 0;
    virtual bool GetUseHttpContinue() const = 0;

    virtual RequestPtr Url(const std::string& uri) = 0;
    virtual RequestPtr Method(Methods::HttpMethod method) = 0;
    virtual RequestPtr AddBearerAuthentication(const std::string& token) = 0;
    virtual RequestPtr AddQueryParam(const std::string& name, const std::string& value) = 0;
    virtual RequestPtr ReplacePathParam(const std::string& key, const std::string& value) = 0;
    virtual RequestPtr Timeout(std::int32_t seconds) = 0;
    virtual RequestPtr PutHeaders(const std::string& name, const std::string& value) = 0;
    virtual RequestPtr PutHeaders(const OrderedMap& headers) = 0;
    virtual RequestPtr UseHttpContinue() = 0;

    // Every form ends in SendJson: the body is written into this request, and the returned stream is cold.
    virtual Rx::Observable<HttpWebResponse> Send() = 0;
    virtual Rx::Observable<HttpWebResponse> Send(const Json::JsonObject& body) = 0;
    virtual Rx::Observable<HttpWebResponse> Send(const Json::JsonArrayObject& body) = 0;
    virtual Rx::Observable<HttpWebResponse> Send(const std::string& body) = 0;
    virtual Rx::Observable<HttpWebResponse> SendJsonObject(const Json::JsonObject& body) = 0;
    virtual Rx::Observable<HttpWebResponse> SendJsonArray(const Json::JsonArrayObject& body) = 0;
    virtual Rx::Observable<HttpWebResponse> SendJson(const std::string& body) = 0;

    virtual RequestPtr SetRequestProxy(std::shared_ptr<IRequestProxy> proxy) = 0;
    virtual RequestPtr SetResponseProxy(std::shared_ptr<IResponseProxy> proxy) = 0;
};

}  // namespace Korvane::Web::Client
