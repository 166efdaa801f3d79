#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Foundation/Web/HttpMethod.h"
#include "Foundation/Web/HttpWebResponse.h"
#include "Platform/Error.h"

namespace Korvane::Web::Client::Error {

// A response with a status of 400 or more at the end of the send pipeline.
class HttpWebResponseError final : public Korvane::Error {
public:
    HttpWebResponseError(std::int32_t statusCode, std::string body, std::shared_ptr<const Bytes> rawBody,
                         std::shared_ptr<const OrderedMap> responseHeaders);
    explicit HttpWebResponseError(const HttpWebResponse& response)
        : HttpWebResponseError(response.StatusCode(), response.Body(), response.RawData(), response.Headers()) {}
    std::string_view TypeName() const override { return "HttpWebResponseError"; }

    std::int32_t StatusCode() const { return statusCode_; }
    const std::string& Body() const { return body_; }
    const std::shared_ptr<const Bytes>& RawBody() const { return rawBody_; }
    // Never none: an empty map when the response had no headers.
    const std::shared_ptr<const OrderedMap>& ResponseHeaders() const { return headers_; }

private:
    std::int32_t statusCode_;
    std::string body_;
    std::shared_ptr<const Bytes> rawBody_;
    std::shared_ptr<const OrderedMap> headers_;
};

// The transfer failed at network level (no connection, time limit, dropped connection, a refused redirect).
// Its message is the description, so that a line that prints what() says what went wrong.
class NetworkException final : public Korvane::Error {
public:
    explicit NetworkException(std::string description)
        : Korvane::Error(description), description_(std::move(description)) {}
    std::string_view TypeName() const override { return "NetworkException"; }
    const std::string& Description() const { return description_; }

private:
    std::string description_;
};

// The reply body was longer than the client takes; the transfer was aborted there.
class ResponseBodyTooLargeException final : public Korvane::Error {
public:
    explicit ResponseBodyTooLargeException(std::size_t limit)
        : Korvane::Error("The response body is longer than the limit of " + std::to_string(limit) + " bytes."),
          limit_(limit) {}
    std::string_view TypeName() const override { return "ResponseBodyTooLargeException"; }
    std::size_t Limit() const { return limit_; }

private:
    std::size_t limit_;
};

class HttpMethodNotSupportedException final : public Korvane::Error {
public:
    explicit HttpMethodNotSupportedException(Methods::HttpMethod method)
        : Korvane::Error("HttpMethod: " + Methods::MemberName(method) + " is not supported by the client.") {}
    std::string_view TypeName() const override { return "HttpMethodNotSupportedException"; }
};

}  // namespace Korvane::Web::Client::Error

namespace Korvane::Web::Client {

class NetworkNotReachable final : public Korvane::Error {
public:
    NetworkNotReachable() : Korvane::Error("Network unreachable, check the internet connection.") {}
    std::string_view TypeName() const override { return "NetworkNotReachable"; }
};

class PathParamInUrlNotFoundException final : public Korvane::Error {
public:
    explicit PathParamInUrlNotFoundException(const std::string& key)
        : Korvane::Error("Param: " + key + " is not present in the url") {}
    std::string_view TypeName() const override { return "PathParamInUrlNotFoundException"; }
};

}  // namespace Korvane::Web::Client
