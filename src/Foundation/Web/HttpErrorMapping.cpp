/*
 * Holds the parts of the HTTP error mapping that need no template: helpers that prepare a request,
 * the log line for an error and the status test behind ThrowOn. The request helpers return the
 * pointer they were given and can be chained, but order counts: WithClearedHeaders also drops a
 * User-Agent put in before it.
 */
#include "Foundation/Web/HttpErrorMapping.h"

#include "Foundation/Logging/Console.h"
#include "Foundation/Logging/LogTool.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Foundation/Web/Masking.h"
#include "Platform/Http/Facility.h"

namespace Korvane::Generic::Http {

namespace ReactiveHttpExtensions {

RequestPtr WithUserAgentHeader(const RequestPtr& request) {
    request->PutHeaders("User-Agent", "Quindareos-Engine " + std::string(PlatformName()));
    return request;
}

RequestPtr WithClearedHttpCookies(const RequestPtr& request) {
    Korvane::Http::Facility::Default().ClearCookies();
    return request;
}

RequestPtr WithClearedHeaders(const RequestPtr& request) {
    request->GetHeaders()->Clear();
    return request;
}

}  // namespace ReactiveHttpExtensions

namespace HttpExtension {

void WriteHttpError(const HttpWebResponseError& error) {
    std::string line =
        "Code: " + std::to_string(error.StatusCode()) + " Body: " + Web::Client::Masking::Body(error.Body());
    Logger::Console::Log(line);
    Logger::LogTool::AddLine(line);
}

}  // namespace HttpExtension

}  // namespace Korvane::Generic::Http

namespace Korvane::Web::Client::ReactiveExtensions::HttpReactiveExtensions {

// With Any400, 404 matches and 500 does not. Any500 has no upper end, so 601 matches it too.
bool Matches(std::int32_t wanted, std::int32_t status) {
    if (wanted == ToInt(HttpStatusCode::Any500)) return status >= 500;
    if (wanted == ToInt(HttpStatusCode::Any400)) return status >= 400 && status <= 499;
    return wanted == status;
}

}  // namespace Korvane::Web::Client::ReactiveExtensions::HttpReactiveExtensions
