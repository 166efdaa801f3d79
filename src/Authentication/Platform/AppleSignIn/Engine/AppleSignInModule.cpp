/*
 * Builds the sign-in module and keeps its parts in one function-local static that the three
 * providers share. Init fills it in a fixed order: preferences, scene object, service over plug-in
 * and repository, then the events observer, whose action needs the service. Actions are made on
 * first request and reused from their slots. Reset empties the slots and then destroys the scene
 * object, after which Init can build everything anew.
 */
#include "Authentication/Platform/AppleSignIn/Engine/AppleSignInModule.h"

#include "Authentication/Platform/AppleSignIn/EngineDelivery/EngineApplicationEventsNotifier.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInActionProvider.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInConfigurationProvider.h"
#include "Authentication/Platform/AppleSignIn/Engine/Providers/AppleSignInServiceProvider.h"
#include "Authentication/Platform/AppleSignIn/Engine/Services/EngineAppleSignInService.h"
#include "Authentication/Platform/AppleSignIn/Infrastructure/PreferencesSignInResultRepository.h"
#include "Platform/Engine/Host.h"

namespace Korvane::AppleSignIn::Engine {

namespace {

// The shared state of the module. Each provider's Reset clears its own part of it, so a field
// added here needs a line in one of them.
struct Held {
    // Weak, so that this state does not keep the scene object alive; if it has gone already, lock
    // gives null and Reset skips the destruction.
    std::weak_ptr<Korvane::Engine::GameObject> sceneObject;
    std::shared_ptr<Storage::Preferences> preferences;
    std::shared_ptr<AppleSignIn::Services::AppleSignInService> service;
    std::unique_ptr<Delivery::ApplicationEventsObserver> observer;
    std::shared_ptr<Actions::SignIn> signIn;
    std::shared_ptr<Actions::GetCredentialState> getCredentialState;
    std::shared_ptr<Actions::Logout> logout;
    std::shared_ptr<Actions::CredentialsRevoked> credentialsRevoked;
    std::shared_ptr<Actions::NotifyWhenCredentialsRevoked> notifyWhenCredentialsRevoked;
};

// Built on the first call, so it does not depend on the order in which other static objects are
// initialised.
Held& State() {
    static Held held;
    return held;
}

// Fills an empty slot with an action over the service held at that moment and returns the slot's
// object from then on. An action made before Init would keep a null service, and a later Init does
// not replace it; only emptying the slot does.
template <class A>
std::shared_ptr<A> Once(std::shared_ptr<A>& slot) {
    if (!slot) slot = std::make_shared<A>(Providers::AppleSignInServiceProvider::ProvideAppleSignInService());
    return slot;
}

}  // namespace

void AppleSignInModule::Init(std::shared_ptr<Storage::Preferences> preferences) {
    // Must come first, because building the service creates a repository from the stored
    // preferences.
    Providers::AppleSignInConfigurationProvider::SetPreferences(std::move(preferences));
    auto sceneObject = Korvane::Engine::Host::Current().CreateObject(ObjectName);
    State().sceneObject = sceneObject;
    Providers::AppleSignInServiceProvider::SetAppleSignInService(*sceneObject);
    // Must follow the service, because the observer's action takes the held service when it is
    // built.
    Providers::AppleSignInConfigurationProvider::InitApplicationEventsObserver(*sceneObject);
}

void AppleSignInModule::Reset() {
    // The slots drop only their own references: a caller still holding an action keeps that action
    // and its old service alive.
    Providers::AppleSignInActionProvider::Reset();
    // Destroys the observer, which removes its handlers from the notifier while the scene object
    // that carries the notifier still exists.
    Providers::AppleSignInConfigurationProvider::Reset();
    Providers::AppleSignInServiceProvider::Reset();
    if (auto sceneObject = State().sceneObject.lock()) sceneObject->DestroyImmediate();
    State().sceneObject.reset();
}

}  // namespace Korvane::AppleSignIn::Engine

namespace Korvane::AppleSignIn::Engine::Providers {

// A second call replaces the held service, but actions already built go on using the previous one.
void AppleSignInServiceProvider::SetAppleSignInService(Korvane::Engine::GameObject& sceneObject) {
    State().service = std::make_shared<Services::EngineAppleSignInService>(
        ProvideReactiveSignInWithApple(sceneObject), AppleSignInConfigurationProvider::ProvideSignInResultRepository());
}

std::shared_ptr<AppleSignIn::Services::AppleSignInService> AppleSignInServiceProvider::ProvideAppleSignInService() {
    return State().service;
}

// Each call adds another plug-in component to the object, so it is meant for the one call made
// while the service is built.
std::shared_ptr<ReactiveSignInWithApple> AppleSignInServiceProvider::ProvideReactiveSignInWithApple(
    Korvane::Engine::GameObject& sceneObject) {
    return std::make_shared<ReactiveSignInWithApple>(sceneObject.AddComponent<Native::SignInWithApple>());
}

void AppleSignInServiceProvider::Reset() {
    State().service.reset();
}

void AppleSignInConfigurationProvider::SetPreferences(std::shared_ptr<Storage::Preferences> preferences) {
    State().preferences = std::move(preferences);
}

std::shared_ptr<Core::Repositories::SignInResultRepository>
AppleSignInConfigurationProvider::ProvideSignInResultRepository() {
    return std::make_shared<Infrastructure::PreferencesSignInResultRepository>(State().preferences);
}

// The action comes from the shared slot, so the observer and callers of
// ProvideNotifyWhenCredentialsRevoked use the same object.
void AppleSignInConfigurationProvider::InitApplicationEventsObserver(Korvane::Engine::GameObject& sceneObject) {
    auto notifier = sceneObject.AddComponent<EngineDelivery::EngineApplicationEventsNotifier>();
    State().observer = std::make_unique<Delivery::ApplicationEventsObserver>(
        notifier, AppleSignInActionProvider::ProvideNotifyWhenCredentialsRevoked());
}

// The observer has a single owner, so this reset runs its destructor at once.
void AppleSignInConfigurationProvider::Reset() {
    State().observer.reset();
    State().preferences.reset();
}

std::shared_ptr<Actions::SignIn> AppleSignInActionProvider::ProvideSignIn() {
    return Once(State().signIn);
}
std::shared_ptr<Actions::GetCredentialState> AppleSignInActionProvider::ProvideGetCredentialState() {
    return Once(State().getCredentialState);
}
std::shared_ptr<Actions::Logout> AppleSignInActionProvider::ProvideLogout() {
    return Once(State().logout);
}
std::shared_ptr<Actions::CredentialsRevoked> AppleSignInActionProvider::ProvideCredentialsRevoked() {
    return Once(State().credentialsRevoked);
}
std::shared_ptr<Actions::NotifyWhenCredentialsRevoked>
AppleSignInActionProvider::ProvideNotifyWhenCredentialsRevoked() {
    return Once(State().notifyWhenCredentialsRevoked);
}

void AppleSignInActionProvider::Reset() {
    auto& held = State();
    held.signIn.reset();
    held.getCredentialState.reset();
    held.logout.reset();
    held.credentialsRevoked.reset();
    held.notifyWhenCredentialsRevoked.reset();
}

}  // namespace Korvane::AppleSignIn::Engine::Providers
