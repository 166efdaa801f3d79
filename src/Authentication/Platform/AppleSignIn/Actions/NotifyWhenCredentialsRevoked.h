#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Actions {

// The revocation check: when the platform reports the stored user's credentials revoked, a revocation notice is
// published and the stored id forgotten. Authorized and NotFound change nothing; a failing check only reaches the
// log.
class NotifyWhenCredentialsRevoked {
public:
    explicit NotifyWhenCredentialsRevoked(std::shared_ptr<Services::AppleSignInService> service)
        : service_(std::move(service)) {}
    virtual ~NotifyWhenCredentialsRevoked() = default;
    virtual void Execute();

private:
    std::shared_ptr<Services::AppleSignInService> service_;
};

}  // namespace Korvane::AppleSignIn::Actions
