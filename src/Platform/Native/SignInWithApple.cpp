/*
 * Answers sign-in requests from a script instead of a real platform. One DeviceSide, made on first
 * use, holds the script and the request log for all components. A request is logged and its answer
 * built under the mutex, then the callback is passed on with the mutex released. Scripts set later
 * do not change an answer already built.
 */
#include "Platform/Native/SignInWithApple.h"

#include "Platform/Engine/Host.h"
#include "Platform/Native/StandInIdentities.h"

namespace Korvane::Native {

namespace {

struct DeviceSide {
    std::mutex mutex;
    SignInWithApple::Script script = SignInWithApple::Script::Default();
    std::vector<SignInWithApple::Request> requests;
};

DeviceSide& Device() {
    static DeviceSide device;
    return device;
}

}  // namespace

SignInWithApple::Script SignInWithApple::Script::Default() {
    const auto& identity = StandInIdentities::Apple[0];
    Script script;
    script.User = {identity.UserId, identity.Email, identity.DisplayName, identity.IdToken};
    // Only this id gets a state; GetCredentialState gives NotFound for any other one.
    script.States[identity.UserId] = CredentialState::Authorized;
    return script;
}

// Call this without the device mutex: with no host the callback runs right here, and it may call
// Login or SetScript, which lock that mutex. An empty callback is dropped, though its request
// stays logged.
void SignInWithApple::Answer(Callback callback, CallbackArgs args) {
    if (!callback) return;
    auto answer = [callback = std::move(callback), args = std::move(args)] { callback(args); };
    if (auto* host = Engine::Host::CurrentOrNull()) {
        host->MainThread()->Post(std::move(answer));
    } else {
        answer();
    }
}

void SignInWithApple::Login(Callback callback) {
    CallbackArgs args;
    {
        auto& device = Device();
        std::lock_guard lock(device.mutex);
        device.requests.push_back({"Login", {}});
        // Thrown after the request is logged and before any answer exists, so the caller gets the
        // exception and the callback is not called.
        if (!device.script.RequestFailure.empty()) throw SignInWithAppleException(device.script.RequestFailure);
        args.error = device.script.LoginError;
        // With a LoginError the user stays empty and the state keeps its default, NotFound.
        if (args.error.empty()) {
            args.userInfo = device.script.User;
            args.credentialState = CredentialState::Authorized;
        }
    }
    Answer(std::move(callback), std::move(args));
}

void SignInWithApple::GetCredentialState(const std::string& userId, Callback callback) {
    CallbackArgs args;
    {
        auto& device = Device();
        std::lock_guard lock(device.mutex);
        device.requests.push_back({"GetCredentialState", userId});
        if (!device.script.RequestFailure.empty()) throw SignInWithAppleException(device.script.RequestFailure);
        // LoginError plays no part here: a script whose log-in fails can still report Authorized
        // for a known id.
        auto found = device.script.States.find(userId);
        args.credentialState = found == device.script.States.end() ? CredentialState::NotFound : found->second;
    }
    Answer(std::move(callback), std::move(args));
}

void SignInWithApple::SetScript(Script script) {
    auto& device = Device();
    std::lock_guard lock(device.mutex);
    device.script = std::move(script);
}

SignInWithApple::Script SignInWithApple::GetScript() {
    auto& device = Device();
    std::lock_guard lock(device.mutex);
    return device.script;
}

std::vector<SignInWithApple::Request> SignInWithApple::Requests() {
    auto& device = Device();
    std::lock_guard lock(device.mutex);
    return device.requests;
}

void SignInWithApple::Reset() {
    auto& device = Device();
    std::lock_guard lock(device.mutex);
    device.script = Script::Default();
    device.requests.clear();
}

}  // namespace Korvane::Native
