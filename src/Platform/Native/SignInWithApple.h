#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Error.h"

namespace Korvane::Native {

// A request the second sign-in plug-in could not make.
class SignInWithAppleException final : public Korvane::Error {
public:
    explicit SignInWithAppleException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "SignInWithAppleException"; }
};

// The second sign-in plug-in: a component on a scene object whose log-in request and credential-state request
// are each answered once, on the main thread (posted to the current host's queue), with an error text, the
// user's data and a credential state. The device's side (what the platform answers, and the record of requests)
// is shared by every component, so that tests script it before the module makes its component.
class SignInWithApple final : public Engine::Component {
public:
    enum class CredentialState { Revoked, Authorized, NotFound };
    struct UserInfo {
        std::string userId;
        std::string email;
        std::string displayName;
        std::string idToken;
    };
    struct CallbackArgs {
        std::string error;  // empty unless the request failed; a cancelled sign-in carries "1001"
        UserInfo userInfo;
        CredentialState credentialState = CredentialState::NotFound;
    };
    using Callback = std::function<void(const CallbackArgs&)>;

    // What the platform answers: by default the first stand-in identity signs in, and its credentials are
    // authorized; any other user id is not found.
    struct Script {
        std::string LoginError;     // e.g. "The operation couldn't be completed. (... error 1001.)" for a cancel
        std::string RequestFailure;  // when set, making either request throws SignInWithAppleException with it
        UserInfo User;
        std::map<std::string, CredentialState> States;

        static Script Default();
    };
    struct Request {
        std::string Kind;    // "Login" or "GetCredentialState"
        std::string UserId;  // the state request's
        friend bool operator==(const Request&, const Request&) = default;
    };

    static constexpr const char* CancelledError =
        "The operation couldn't be completed. (com.apple.AuthenticationServices.AuthorizationError error 1001.)";

    void Login(Callback callback);
    void GetCredentialState(const std::string& userId, Callback callback);

    // ---- the device's side -----------------------------------------------------------------------------
    static void SetScript(Script script);
    static Script GetScript();
    static std::vector<Request> Requests();
    // The default script, no requests.
    static void Reset();

private:
    static void Answer(Callback callback, CallbackArgs args);
};

}  // namespace Korvane::Native
