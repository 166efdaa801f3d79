#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Engine/ReactiveSignInWithApple.h"
#include "Authentication/Platform/AppleSignIn/Services/AppleSignInService.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::AppleSignIn::Engine::Providers {

// Holds the module's one sign-in service.
class AppleSignInServiceProvider {
public:
    AppleSignInServiceProvider() = delete;

    // Builds the service over a new plug-in component on the object and a repository, and holds it.
    static void SetAppleSignInService(Korvane::Engine::GameObject& sceneObject);
    // The service held; null before SetAppleSignInService.
    static std::shared_ptr<AppleSignIn::Services::AppleSignInService> ProvideAppleSignInService();
    // A new plug-in component on the object, wrapped.
    static std::shared_ptr<ReactiveSignInWithApple> ProvideReactiveSignInWithApple(
        Korvane::Engine::GameObject& sceneObject);
    static void Reset();
};

}  // namespace Korvane::AppleSignIn::Engine::Providers
