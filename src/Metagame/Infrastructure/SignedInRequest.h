#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/CredentialsService.h"

// What the economy's backend clients share.
namespace Korvane::Tallorin::Metagame::Infrastructure::Requests {

namespace Mapping = Generic::Http::HttpExtension;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;

// A cold request of the signed-in user: `send(userId)` runs at each subscription, so the stored id is read then,
// and a missing one fails the stream instead of the call.
template <class F>
Rx::Observable<HttpWebResponse> ForSignedInUser(std::shared_ptr<Tallorin::Services::CredentialsService> credentials,
                                                F send) {
    return Rx::Observable<HttpWebResponse>::Defer(
        [credentials = std::move(credentials), send = std::move(send)] { return send(credentials->UserId()); });
}

}  // namespace Korvane::Tallorin::Metagame::Infrastructure::Requests
