/*
 * Turns the plug-in's callback requests into observables that give one answer and complete.
 */
#include "Authentication/Platform/AppleSignIn/Engine/ReactiveSignInWithApple.h"

namespace Korvane::AppleSignIn::Engine {

namespace {

// One answer of a request made through `request(callback)`.
template <class T, class Request, class Pick>
Rx::Observable<T> Ask(Request request, Pick pick) {
    // The request is made on subscription, so each subscriber sends its own.
    return Rx::Observable<T>::Create([request, pick](const Rx::Observer<T>& observer) {
        try {
            request([observer, pick](const ReactiveSignInWithApple::Answer& answer) {
                observer.OnNext(pick(answer));
                observer.OnCompleted();
            });
        } catch (...) {
            // Only an exception thrown while the request is being made arrives here; a failure
            // described inside the answer is delivered as a value.
            observer.OnError(std::current_exception());
        }
        // There is nothing to cancel, so disposing does not withdraw a request already sent.
        return Rx::Disposable();
    });
}

}  // namespace

Rx::Observable<ReactiveSignInWithApple::Answer> ReactiveSignInWithApple::Login() {
    auto plugin = plugin_;
    return Ask<Answer>([plugin](Native::SignInWithApple::Callback callback) { plugin->Login(std::move(callback)); },
                       [](const Answer& answer) { return answer; });
}

Rx::Observable<Native::SignInWithApple::CredentialState> ReactiveSignInWithApple::GetCredentialState(
    const std::string& userId) {
    // The plug-in handle and user id are copied into the request, which may run after this call
    // has returned.
    auto plugin = plugin_;
    return Ask<Native::SignInWithApple::CredentialState>(
        [plugin, userId](Native::SignInWithApple::Callback callback) {
            plugin->GetCredentialState(userId, std::move(callback));
        },
        [](const Answer& answer) { return answer.credentialState; });
}

}  // namespace Korvane::AppleSignIn::Engine
