#pragma once

#include <memory>
#include <string>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Storage/Preferences.h"
#include "Services/AppleLoginService.h"
#include "Services/Infrastructure/Ixtal.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// Sign in with Apple: the identity from the device's sign-in module, and the backend's log-in with its identity
// token on the 401 client ("User-Agent" alone, the cookie cache cleared). Built with the AppleLogin feature on,
// it sets the sign-in module up over the given preference store (which keeps the last Apple user id). No line it
// writes holds a whole token.
class EngineAppleLogin final : public AppleLoginService {
public:
    EngineAppleLogin(std::shared_ptr<Web::Client::IWebClient> webClient, Ixtal ixtal,
                     std::shared_ptr<Storage::Preferences> preferences);

    // The sign-in module's failures (SignInError) pass unchanged.
    Rx::Observable<Services::Dtos::AppleAccountCredentials> FetchCredentials() override;
    // Any HTTP error: AppleLoginError around it.
    Rx::Observable<Services::Dtos::User> LoginWithApple(const std::string& jwtToken) override;

private:
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    Ixtal ixtal_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
