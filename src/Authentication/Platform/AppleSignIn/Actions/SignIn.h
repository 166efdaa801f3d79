/*
 * Hands a sign-in request to the service and returns its result stream unchanged, so errors reach
 * the subscriber just as the service raises them.
 */
#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Actions {

class SignIn {
public:
    explicit SignIn(std::shared_ptr<Services::AppleSignInService> service) : service_(std::move(service)) {}
    virtual ~SignIn() = default;
    virtual Rx::Observable<Core::SignInResult> Execute() { return service_->SignIn(); }

private:
    std::shared_ptr<Services::AppleSignInService> service_;
};

}  // namespace Korvane::AppleSignIn::Actions
