#pragma once

#include <string>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/SocialCredentials.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// Sign in with Apple: the identity from the device, and the backend's log-in with its identity token.
class AppleLoginService {
public:
    virtual ~AppleLoginService() = default;

    virtual Rx::Observable<Dtos::AppleAccountCredentials> FetchCredentials() = 0;
    virtual Rx::Observable<Dtos::User> LoginWithApple(const std::string& jwtToken) = 0;
};

}  // namespace Korvane::Tallorin::Services
