#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Maybe.h"
#include "Platform/Native/SdkCall.h"

namespace Korvane::Native {

// The social log-in SDK, as the game uses it: initialisation, the app activation, the log-in with read
// permissions (full, or limited: an authentication token and a profile instead of an access token), Graph
// queries, the current tokens and profile, and the log-out. The stand-in answers as scripted: every callback is
// posted once to the main-thread queue of the current host (called at once when there is no host), as the SDK
// calls back on the engine's main thread. Every call is recorded, getters included.
class FacebookSdk {
public:
    struct AccessToken {
        std::string UserId;
        std::string TokenString;
    };
    struct AuthenticationToken {
        std::string TokenString;
    };
    struct Profile {
        std::string UserID;
        std::string Name;
        std::string Email;
        std::string ImageURL;
    };
    // A log-in's result: the SDK's error text, empty when there is none.
    struct LoginResult {
        std::string Error;
    };
    // A Graph query's result: an error text, or the answer's dictionary (a JSON object).
    struct GraphResult {
        std::string Error;
        nlohmann::json ResultDictionary;
    };

    enum class LogInOutcome { LoggedIn, Cancelled, Failed };

    // What the SDK does. The default is a full log-in of the first stand-in identity.
    struct Script {
        bool InitSucceeds = true;
        Maybe<bool> GameShown;  // when set, initialisation reports it through the hide-game callback
        LogInOutcome LogIn = LogInOutcome::LoggedIn;
        std::string ErrorText;  // the error of a failed log-in
        bool Limited = false;   // a limited log-in: no access token, an authentication token and a profile
        bool HasProfile = true;
        std::string UserId;
        std::string AccessToken;
        std::string AuthenticationToken;
        std::string Name;
        std::string Email;
        Maybe<std::string> Gender;
        Maybe<std::string> PictureUrl;
        // Answers by query text, in place of the ones made from the identity above.
        std::map<std::string, GraphResult> Graph;

        static Script Default();
    };

    static constexpr const char* MeQuery = "/me?fields=id,name,gender,email";
    static constexpr const char* PictureQuery = "/me/picture?redirect=false&height=160&width=160";

    static FacebookSdk& Device();

    // ---- the SDK --------------------------------------------------------------------------------------
    bool IsInitialized();
    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideUnity);
    void ActivateApp();
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const LoginResult&)> callback);
    // The limited log-in request of the iOS side: a limited session whatever the script says.
    void LoginWithTrackingPreference(const std::vector<std::string>& permissions,
                                     std::function<void(const LoginResult&)> callback);
    bool IsLoggedIn();
    // Only "GET" is answered; another method gets an error result.
    void API(const std::string& query, const std::string& method, std::function<void(const GraphResult&)> callback);
    void LogOut();
    Maybe<AccessToken> CurrentAccessToken();
    Maybe<Profile> CurrentProfile();
    Maybe<AuthenticationToken> CurrentAuthenticationToken();

    // ---- the stand-in ---------------------------------------------------------------------------------
    void SetScript(Script script);
    Script GetScript() const;
    std::vector<SdkCall> Calls() const { return recorder_.Calls(); }
    int Count(const std::string& method) const;
    // Uninitialised, logged out, the default script, no calls.
    void Reset();

private:
    FacebookSdk();
    static void Answer(std::function<void()> callback);
    GraphResult GraphAnswer(const std::string& query) const;
    void LogIn(std::string method, const std::vector<std::string>& permissions, bool limited,
               std::function<void(const LoginResult&)> callback);

    mutable std::mutex mutex_;
    SdkRecorder recorder_;
    Script script_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool limitedSession_ = false;
};

}  // namespace Korvane::Native
