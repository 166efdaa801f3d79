#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "Services/CredentialsService.h"

namespace Korvane::Tallorin::Services {

// `request(userId)` made at each subscription, with the id stored then. A user cleared before (a log-out while the
// request waited to go out) fails the stream with UserNotLoggedIn, where the caller reports the request's errors,
// rather than the call that built it.
template <class F>
auto ForSignedInUser(std::shared_ptr<CredentialsService> credentials, F request) {
    using Stream = std::decay_t<std::invoke_result_t<F&, std::int64_t>>;
    return Stream::Defer([credentials = std::move(credentials), request = std::move(request)] {
        return request(credentials->UserId());
    });
}

}  // namespace Korvane::Tallorin::Services
