#pragma once

#include <memory>
#include <string>

#include "Platform/Native/SignInWithApple.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::AppleSignIn::Engine {

// The plug-in's two callback requests as streams: each subscription makes the request and emits its one answer;
// an error raised while making it fails the stream.
class ReactiveSignInWithApple {
public:
    using Answer = Native::SignInWithApple::CallbackArgs;

    explicit ReactiveSignInWithApple(std::shared_ptr<Native::SignInWithApple> plugin) : plugin_(std::move(plugin)) {}
    virtual ~ReactiveSignInWithApple() = default;

    virtual Rx::Observable<Answer> Login();
    virtual Rx::Observable<Native::SignInWithApple::CredentialState> GetCredentialState(const std::string& userId);

private:
    std::shared_ptr<Native::SignInWithApple> plugin_;
};

}  // namespace Korvane::AppleSignIn::Engine
