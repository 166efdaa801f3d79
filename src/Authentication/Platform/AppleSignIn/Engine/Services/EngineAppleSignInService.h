#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Core/Repositories/SignInResultRepository.h"
#include "Authentication/Platform/AppleSignIn/Engine/ReactiveSignInWithApple.h"
#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"

namespace Korvane::AppleSignIn::Engine::Services {

// The sign-in over the plug-in, the last user id in the repository, and the revocation notices (a replay of the
// latest one).
class EngineAppleSignInService final : public AppleSignIn::Services::AppleSignInService {
public:
    EngineAppleSignInService(std::shared_ptr<ReactiveSignInWithApple> signInWithApple,
                             std::shared_ptr<Core::Repositories::SignInResultRepository> repository);

    Rx::Observable<Core::SignInResult> SignIn() override;
    Rx::Observable<Core::CredentialState> GetCredentialState() override;
    void NotifyCredentialsRevoked() override;
    Rx::Observable<Rx::Unit> GetOnCredentialsRevoked() override;
    void Logout() override;

private:
    std::shared_ptr<ReactiveSignInWithApple> signInWithApple_;
    std::shared_ptr<Core::Repositories::SignInResultRepository> repository_;
    Rx::ReplaySubject<Rx::Unit> credentialsRevoked_{1};
};

}  // namespace Korvane::AppleSignIn::Engine::Services
