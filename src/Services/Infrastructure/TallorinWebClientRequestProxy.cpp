/*
 * Hands a request on unchanged while the engine reports internet reachability, and gives an error
 * stream in its place otherwise.
 */
#include "Services/Infrastructure/TallorinWebClientRequestProxy.h"

#include "Foundation/Web/IHttpWebRequest.h"
#include "Platform/Http/Facility.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

bool TallorinWebClientRequestProxy::NetworkNotReachable() {
    return !Http::Facility::Default().IsInternetReachable();
}

Rx::Observable<Web::Client::RequestPtr> TallorinWebClientRequestProxy::Proxy(const Web::Client::RequestPtr& request) {
    using Result = Rx::Observable<Web::Client::RequestPtr>;
    // Defer puts the check at each subscription, so a stream built offline but subscribed after
    // the connection returns lets the request through.
    return Result::Defer([request] {
        if (NetworkNotReachable()) return Result::Throw(NoConnectionError(request->GetUrl()));
        return Result::Return(request);
    });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
