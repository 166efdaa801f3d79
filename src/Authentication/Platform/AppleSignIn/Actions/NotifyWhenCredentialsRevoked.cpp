/*
 * Asks the service for the credential state and acts on Revoked alone.
 */
#include "Authentication/Platform/AppleSignIn/Actions/NotifyWhenCredentialsRevoked.h"

#include "Foundation/Logging/Console.h"
#include "Platform/Error.h"

namespace Korvane::AppleSignIn::Actions {

void NotifyWhenCredentialsRevoked::Execute() {
    // The callback holds its own reference to the service, so a late answer is handled even if
    // this action is gone.
    auto service = service_;
    service->GetCredentialState()
        .Where([](Core::CredentialState state) { return state == Core::CredentialState::Revoked; })
        .Subscribe(
            [service](Core::CredentialState) {
                // The notice is published before the log-out is run.
                service->NotifyCredentialsRevoked();
                service->Logout();
            },
            [](const std::exception_ptr& error) {
                Generic::Logger::Console::LogError("Apple credential state check failed: " + Korvane::ErrorMessage(error));
            });
}

}  // namespace Korvane::AppleSignIn::Actions
