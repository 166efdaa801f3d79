#pragma once

#include "Authentication/Platform/AppleSignIn/Core/SignInResult.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::AppleSignIn::Services {

class AppleSignInService {
public:
    virtual ~AppleSignInService() = default;
    // One result; the user id is stored before it is emitted. SignInError otherwise.
    virtual Rx::Observable<Core::SignInResult> SignIn() = 0;
    // One state for the stored user id: NotFound, without asking the platform, when none is stored.
    virtual Rx::Observable<Core::CredentialState> GetCredentialState() = 0;
    virtual void NotifyCredentialsRevoked() = 0;
    // The revocation notices; a late subscriber gets the latest one at once.
    virtual Rx::Observable<Rx::Unit> GetOnCredentialsRevoked() = 0;
    // Forgets the stored user id.
    virtual void Logout() = 0;
};

}  // namespace Korvane::AppleSignIn::Services
