/*
 * Runs Apple sign-in and credential checks as streams over the plug-in, turning its answers and
 * failures into the core's own results and errors. A successful sign-in writes the user id to the
 * repository, a later credential check reads it back from there, and a logout clears it.
 * Revocation notices take a separate path through a replay subject and touch neither the plug-in
 * nor the stored id.
 */
#include "Authentication/Platform/AppleSignIn/Engine/Services/EngineAppleSignInService.h"

#include "Authentication/Platform/AppleSignIn/Core/Errors.h"

namespace Korvane::AppleSignIn::Engine::Services {

namespace {

using PluginState = Native::SignInWithApple::CredentialState;

Core::CredentialState ToCredentialState(PluginState state) {
    switch (state) {
        case PluginState::Revoked:
            return Core::CredentialState::Revoked;
        case PluginState::Authorized:
            return Core::CredentialState::Authorized;
        case PluginState::NotFound:
            return Core::CredentialState::NotFound;
    }
    // Reached only by a value outside the three named states. GetCredentialState maps ahead of its
    // CatchAll, so a failure the mapping puts on the stream is wrapped like a plug-in failure.
    throw Korvane::Error("Unknown credential state " + std::to_string(static_cast<int>(state)));
}

}  // namespace

EngineAppleSignInService::EngineAppleSignInService(
    std::shared_ptr<ReactiveSignInWithApple> signInWithApple,
    std::shared_ptr<Core::Repositories::SignInResultRepository> repository)
    : signInWithApple_(std::move(signInWithApple)), repository_(std::move(repository)) {}

Rx::Observable<Core::SignInResult> EngineAppleSignInService::SignIn() {
    // The lambda holds the repository itself rather than this, so a sign-in still running does not
    // depend on the service's lifetime.
    auto repository = repository_;
    // CatchAll stands before SelectMany on purpose: only a failure of the request becomes
    // UnexpectedError, while an error named in the answer keeps its own text.
    return signInWithApple_->Login()
        .CatchAll([](const std::exception_ptr& error) {
            return Rx::Observable<ReactiveSignInWithApple::Answer>::Throw(
                Core::SignInError(Core::UnexpectedError, error));
        })
        .SelectMany([repository](const ReactiveSignInWithApple::Answer& answer) {
            // An answer with an error text ends here, so the id stored by an earlier sign-in stays
            // untouched.
            if (!answer.error.empty()) return Rx::Observable<Core::SignInResult>::Throw(Core::SignInError(answer.error));
            const auto& user = answer.userInfo;
            Core::SignInResult result{{user.userId, user.email, user.displayName, user.idToken}};
            repository->Store(result.UserInfo.UserId);
            return Rx::Observable<Core::SignInResult>::Return(result);
        });
}

Rx::Observable<Core::CredentialState> EngineAppleSignInService::GetCredentialState() {
    auto repository = repository_;
    auto signInWithApple = signInWithApple_;
    // Defer puts off reading the id until subscription, so a sign-in or logout between this call
    // and the subscription is taken into account.
    return Rx::Observable<Core::CredentialState>::Defer([repository, signInWithApple] {
        const auto userId = repository->Get();
        if (!userId) return Rx::Observable<Core::CredentialState>::Return(Core::CredentialState::NotFound);
        return signInWithApple->GetCredentialState(*userId)
            .Select(ToCredentialState)
            .CatchAll([](const std::exception_ptr& error) {
                return Rx::Observable<Core::CredentialState>::Throw(
                    Core::CredentialStateError(Core::UnexpectedError, error));
            });
    });
}

void EngineAppleSignInService::NotifyCredentialsRevoked() {
    credentialsRevoked_.OnNext(Rx::unit);
}

Rx::Observable<Rx::Unit> EngineAppleSignInService::GetOnCredentialsRevoked() {
    return credentialsRevoked_.AsObservable();
}

void EngineAppleSignInService::Logout() {
    repository_->Clear();
}

}  // namespace Korvane::AppleSignIn::Engine::Services
