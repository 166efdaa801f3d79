/*
 * Forwards a log-out to the sign-in service at once, as a plain call and not a stream that waits
 * for a subscriber.
 */
#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Actions {

class Logout {
public:
    explicit Logout(std::shared_ptr<Services::AppleSignInService> service) : service_(std::move(service)) {}
    virtual ~Logout() = default;
    virtual void Execute() { service_->Logout(); }

private:
    std::shared_ptr<Services::AppleSignInService> service_;
};

}  // namespace Korvane::AppleSignIn::Actions
