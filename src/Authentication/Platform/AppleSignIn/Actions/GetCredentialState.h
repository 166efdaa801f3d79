/*
 * Passes a credential-state query on to the sign-in service; the caller names no user, and the
 * answer, Revoked, Authorized or NotFound, comes back as a stream.
 */
#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Actions {

class GetCredentialState {
public:
    explicit GetCredentialState(std::shared_ptr<Services::AppleSignInService> service)
        : service_(std::move(service)) {}
    virtual ~GetCredentialState() = default;
    virtual Rx::Observable<Core::CredentialState> Execute() { return service_->GetCredentialState(); }

private:
    std::shared_ptr<Services::AppleSignInService> service_;
};

}  // namespace Korvane::AppleSignIn::Actions
