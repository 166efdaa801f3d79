/*
 * Gives callers the service's stream of revocation notices without exposing the service itself;
 * each Observe call asks the service for the stream again and adds no filtering.
 */
#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Actions {

class CredentialsRevoked {
public:
    explicit CredentialsRevoked(std::shared_ptr<Services::AppleSignInService> service)
        : service_(std::move(service)) {}
    virtual ~CredentialsRevoked() = default;
    virtual Rx::Observable<Rx::Unit> Observe() { return service_->GetOnCredentialsRevoked(); }

private:
    std::shared_ptr<Services::AppleSignInService> service_;
};

}  // namespace Korvane::AppleSignIn::Actions
