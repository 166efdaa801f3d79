#pragma once

#include <memory>

#include "Authentication/Platform/AppleSignIn/Core/Repositories/SignInResultRepository.h"
#include "Authentication/Platform/AppleSignIn/Delivery/ApplicationEventsObserver.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::AppleSignIn::Engine::Providers {

// The repository over the preference store the module was set up with, and the one application-events observer.
class AppleSignInConfigurationProvider {
public:
    AppleSignInConfigurationProvider() = delete;

    static void SetPreferences(std::shared_ptr<Storage::Preferences> preferences);
    // A new repository on each call.
    static std::shared_ptr<Core::Repositories::SignInResultRepository> ProvideSignInResultRepository();
    // An events notifier on the object and an observer of it running the revocation check; the observer is held.
    static void InitApplicationEventsObserver(Korvane::Engine::GameObject& sceneObject);
    static void Reset();
};

}  // namespace Korvane::AppleSignIn::Engine::Providers
