#pragma once

#include "Foundation/Web/Interfaces.h"
#include "Services/Infrastructure/ConnectionService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The request proxy of the game's web clients: at every send, before the request is logged or sent, a device
// without internet reachability fails it with NoConnectionError (its URL without the query part).
class TallorinWebClientRequestProxy final : public Web::Client::IRequestProxy, public ConnectionService {
public:
    Rx::Observable<Web::Client::RequestPtr> Proxy(const Web::Client::RequestPtr& request) override;
    // True when the engine reports no route to the internet.
    static bool NetworkNotReachable();
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
