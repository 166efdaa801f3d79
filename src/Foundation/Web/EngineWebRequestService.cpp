/*
 * Turns a web request into one transfer on the engine's HTTP facility, and the result into a
 * response. Execute moves to the main thread, tests reachability, fills in the transfer and sends
 * it, then delivers the mapped result on the main thread again. Failures arrive as errors of the
 * stream, while a status such as 404 is still an ordinary response at this level.
 */
#include "Foundation/Web/EngineWebRequestService.h"

#include "Foundation/Web/Errors.h"
#include "Foundation/Web/IHttpWebRequest.h"

namespace Korvane::Web::Client {

namespace {

using Methods::HttpMethod;

HttpWebResponse ToResponse(const Http::TransferResult& result) {
    auto headers = std::make_shared<OrderedMap>();
    for (const auto& [name, value] : result.Headers) headers->Set(name, value);
    // The pointer is copied into the response and not moved: the order in which arguments are
    // evaluated is not fixed, and the string beside it still reads through raw.
    auto raw = std::make_shared<const Bytes>(result.Body);
    return HttpWebResponse(static_cast<std::int32_t>(result.StatusCode), std::string(raw->begin(), raw->end()), raw,
                           std::move(headers));
}

}  // namespace

EngineWebRequestService::EngineWebRequestService(Rx::SchedulerPtr mainThread, Rx::SchedulerPtr background,
                                                 Http::Facility& facility, std::size_t maxResponseBytes)
    : mainThread_(std::move(mainThread)),
      background_(std::move(background)),
      facility_(facility),
      maxResponseBytes_(maxResponseBytes) {}

Rx::Observable<HttpWebResponse> EngineWebRequestService::Execute(const RequestPtr& request) {
    // The lambdas capture these locals instead of this, so a stream may outlive the service. The
    // facility is held by address only and has to outlive both.
    Http::Facility* facility = &facility_;
    auto mainThread = mainThread_;
    const std::size_t maxBody = maxResponseBytes_;
    // The facility runs the transfer across frames itself; its result comes back on the main thread.
    return Rx::Observable<Rx::Unit>::Return(Rx::Unit{})
        .ObserveOn(mainThread)
        .SelectMany([request, facility, mainThread, maxBody](Rx::Unit) {
            // This runs once per subscription, not when Execute is called, so changes made to the
            // request in between are still sent.
            if (!facility->IsInternetReachable()) return Rx::Observable<HttpWebResponse>::Throw(NetworkNotReachable());
            Http::TransferRequest transfer;
            transfer.Url = request->GetAbsUrl();
            switch (request->GetMethod()) {
                case HttpMethod::Get:
                    transfer.Method = "GET";
                    break;
                case HttpMethod::Delete:
                    transfer.Method = "DELETE";
                    break;
                case HttpMethod::Post:
                case HttpMethod::Put: {
                    transfer.Method = request->GetMethod() == HttpMethod::Post ? "POST" : "PUT";
                    const std::string& body = request->GetBody();
                    // With an empty body transfer.Body stays untouched, but the content type below
                    // is added all the same.
                    if (!body.empty()) transfer.Body = std::vector<std::uint8_t>(body.begin(), body.end());
                    transfer.UseHttpContinue = request->GetUseHttpContinue();
                    transfer.Headers.emplace_back("Content-Type", "application/json;charset=UTF-8");
                    break;
                }
                case HttpMethod::Patch:
                    // Returning here means that no transfer is started for PATCH.
                    return Rx::Observable<HttpWebResponse>::Throw(
                        Error::HttpMethodNotSupportedException(request->GetMethod()));
            }
            transfer.TimeoutSeconds = request->GetTimeout();
            transfer.MaxBodyBytes = maxBody;
            for (const auto& header : *request->GetHeaders()) transfer.Headers.push_back(header);
            return facility->Send(std::move(transfer))
                .Select([maxBody](const Http::TransferResult& result) {
                    // The size flag is tested first, so a result with both flags set counts as too
                    // large. What is thrown inside Select becomes an error of the stream.
                    if (result.BodyTooLarge) throw Error::ResponseBodyTooLargeException(maxBody);
                    if (result.NetworkError) throw Error::NetworkException(result.ErrorText);
                    return ToResponse(result);
                })
                .ObserveOn(mainThread);
        });
}

}  // namespace Korvane::Web::Client
