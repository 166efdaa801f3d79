#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Actions/CredentialsRevoked.h"
#include "Authentication/Platform/AppleSignIn/Actions/GetCredentialState.h"
#include "Authentication/Platform/AppleSignIn/Actions/Logout.h"
#include "Authentication/Platform/AppleSignIn/Actions/NotifyWhenCredentialsRevoked.h"
#include "Authentication/Platform/AppleSignIn/Actions/SignIn.h"

namespace Korvane::AppleSignIn::Engine::Providers {

// Each action is built on first use over the service the service provider holds then, and is the same ever after.
class AppleSignInActionProvider {
public:
    AppleSignInActionProvider() = delete;

    static std::shared_ptr<Actions::SignIn> ProvideSignIn();
    static std::shared_ptr<Actions::GetCredentialState> ProvideGetCredentialState();
    static std::shared_ptr<Actions::Logout> ProvideLogout();
    static std::shared_ptr<Actions::CredentialsRevoked> ProvideCredentialsRevoked();
    static std::shared_ptr<Actions::NotifyWhenCredentialsRevoked> ProvideNotifyWhenCredentialsRevoked();
    static void Reset();
};

}  // namespace Korvane::AppleSignIn::Engine::Providers
