#pragma once

#include <memory>

#include "Platform/Storage/Preferences.h"

namespace Korvane::AppleSignIn::Engine {

// Sets the module up: a new scene object carrying the plug-in and the application-events notifier, the sign-in
// service over the plug-in and a repository in the given preference store, and the observer that checks the
// stored user's credentials at start and on every return from the background. It must run before the first
// action is provided, since an action keeps the service held when it was built.
class AppleSignInModule {
public:
    AppleSignInModule() = delete;

    static constexpr const char* ObjectName = "AppleSignIn";

    static void Init(std::shared_ptr<Storage::Preferences> preferences);
    // Forgets every object the providers hold and removes the module's scene object, as if Init never ran.
    static void Reset();
};

}  // namespace Korvane::AppleSignIn::Engine
