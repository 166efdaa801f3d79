#include "Foundation/Web/LogEntries.h"

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/HttpStatusCode.h"
#include "Foundation/Web/Masking.h"

namespace Korvane::Web::Client::LogEntries {

namespace {

std::string StatusBlock(std::int32_t status, const std::string& body) {
    return "\n-----STATUS-CODE------\n" + std::to_string(status) + " " + StatusName(status) +
           "\n--------BODY----------\n" + Masking::Body(body) + "\n\n";
}

}  // namespace

std::string Request(const IHttpWebRequest& request) {
    std::string entry = "[REQ] " + Methods::ToString(request.GetMethod()) + " -> " + Masking::Url(request);
    const auto& headers = *request.GetHeaders();
    if (!headers.Empty()) {
        entry += "\n--------HEADERS--------\n";
        for (const auto& [name, value] : headers) entry += name + " : " + Masking::Header(name, value);
    }
    if (!request.GetBody().empty()) entry += "\n--------PAYLOAD----------\n" + Masking::Body(request.GetBody());
    return entry + "\n\n";
}

std::string Response(const IHttpWebRequest& request, std::int32_t status, const std::string& body) {
    return "[RES] " + Methods::ToString(request.GetMethod()) + " -> " + Masking::Url(request) +
           StatusBlock(status, body);
}

Maybe<std::string> Failure(const IHttpWebRequest& request, const std::exception_ptr& error) {
    Maybe<std::string> entry;
    IfError<Error::HttpWebResponseError>(error, [&](const Error::HttpWebResponseError& e) {
        entry = "[RES ERROR] " + Methods::ToString(request.GetMethod()) + " -> " + Masking::Url(request) +
                StatusBlock(e.StatusCode(), e.Body());
    });
    if (entry) return entry;
    if (IsError<Error::NetworkException>(error) || IsError<NetworkNotReachable>(error)) {
        return "Could not reach " + Masking::Url(request) + " .Check connection.";
    }
    return {};
}

}  // namespace Korvane::Web::Client::LogEntries
