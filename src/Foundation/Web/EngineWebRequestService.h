#pragma once

#include "Foundation/Web/Interfaces.h"
#include "Platform/Http/Facility.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Web::Client {

// Performs exchanges with the engine's HTTP facility. Every status is a response; only transport failures
// (NetworkException), a reply body longer than the limit (ResponseBodyTooLargeException), a device without
// reachability (NetworkNotReachable) and PATCH fail the stream.
class EngineWebRequestService final : public IRequestService {
public:
    EngineWebRequestService(Rx::SchedulerPtr mainThread, Rx::SchedulerPtr background,
                            Http::Facility& facility = Http::Facility::Default(),
                            std::size_t maxResponseBytes = Http::DefaultMaxBodyBytes);
    Rx::Observable<HttpWebResponse> Execute(const RequestPtr& request) override;

private:
    Rx::SchedulerPtr mainThread_;
    Rx::SchedulerPtr background_;
    Http::Facility& facility_;
    std::size_t maxResponseBytes_;
};

}  // namespace Korvane::Web::Client
