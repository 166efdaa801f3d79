#pragma once

#include <memory>
#include <string>

#include "Foundation/Web/HttpWebResponse.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Web::Client {

class IHttpWebRequest;
using RequestPtr = std::shared_ptr<IHttpWebRequest>;

// Performs one exchange: one response for any status, or a transport error.
class IRequestService {
public:
    virtual ~IRequestService() = default;
    virtual Rx::Observable<HttpWebResponse> Execute(const RequestPtr& request) = 0;
};

// Gets the request about to be sent; its stream names the request to send instead. Empty: send it unchanged.
class IRequestProxy {
public:
    virtual ~IRequestProxy() = default;
    virtual Rx::Observable<RequestPtr> Proxy(const RequestPtr& request) = 0;
};

// Gets the request as sent and its response; its stream names the response to pass on (it may resend).
// Empty: the response passes on unchanged.
class IResponseProxy {
public:
    virtual ~IResponseProxy() = default;
    virtual Rx::Observable<HttpWebResponse> Proxy(const RequestPtr& request, const HttpWebResponse& response) = 0;
};

namespace Loggers {
// Receives finished log entries.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(const std::string& tag, const std::string& message) = 0;
};
}  // namespace Loggers

}  // namespace Korvane::Web::Client

namespace Korvane::Web::Utilities {

class EmptyLogger final : public Client::Loggers::ILogger {
public:
    void Write(const std::string&, const std::string&) override {}
};

}  // namespace Korvane::Web::Utilities
