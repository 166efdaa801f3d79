/*
 * Plays the Facebook SDK from a Script that sets the outcome of initialisation, login and graph
 * queries. The SDK calls are recorded first, then read or change the session flags under mutex_,
 * and those with callbacks hand them to Answer after the lock is released. Tokens and profile are
 * built from the script whenever they are asked for, while loggedIn_ and limitedSession_ decide
 * which of them are given out.
 */
#include "Platform/Native/FacebookSdk.h"

#include "Platform/Engine/Host.h"
#include "Platform/Native/StandInIdentities.h"

namespace Korvane::Native {

FacebookSdk::Script FacebookSdk::Script::Default() {
    const auto& identity = StandInIdentities::Facebook[0];
    Script script;
    script.UserId = identity.UserId;
    script.AccessToken = identity.AccessToken;
    // Derived from the access token but kept different from it, so the two kinds of token can be
    // told apart.
    script.AuthenticationToken = std::string("auth.") + identity.AccessToken;
    script.Name = identity.Name;
    script.Email = identity.Email;
    script.Gender = std::string(identity.Gender);
    script.PictureUrl = std::string(identity.PictureUrl);
    return script;
}

FacebookSdk::FacebookSdk() : script_(Script::Default()) {}

FacebookSdk& FacebookSdk::Device() {
    static FacebookSdk device;
    return device;
}

// With an engine host the callback is posted to its main thread; without one it runs at once,
// inside the caller's own call. Callers must therefore release mutex_ first, because a callback
// may ask IsLoggedIn or a similar method, which locks it. An empty callback is ignored.
void FacebookSdk::Answer(std::function<void()> callback) {
    if (!callback) return;
    if (auto* host = Engine::Host::CurrentOrNull()) {
        host->MainThread()->Post(std::move(callback));
    } else {
        callback();
    }
}

bool FacebookSdk::IsInitialized() {
    recorder_.Record({"IsInitialized", {}, {}});
    std::lock_guard lock(mutex_);
    return initialized_;
}

// The completion callback runs even when the script makes initialisation fail, so the caller has
// to ask IsInitialized for the outcome. The flag is set before either callback is handed on.
void FacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideUnity) {
    recorder_.Record({"Init", {}, {}});
    Maybe<bool> gameShown;
    {
        std::lock_guard lock(mutex_);
        initialized_ = script_.InitSucceeds;
        gameShown = script_.GameShown;
    }
    // Tests whether a value was scripted, not what it is: a scripted false still calls
    // onHideUnity(false). It is handed on ahead of the completion callback.
    if (gameShown && onHideUnity) Answer([onHideUnity, shown = *gameShown] { onHideUnity(shown); });
    Answer(std::move(onInitComplete));
}

void FacebookSdk::ActivateApp() {
    recorder_.Record({"ActivateApp", {}, {}});
}

// Shared by both login methods, which pass their own name for the record and whether they ask for
// a limited session. The result carries an error only for Failed. LoggedIn and Cancelled both
// leave it at its default, so a caller tells them apart through IsLoggedIn.
void FacebookSdk::LogIn(std::string method, const std::vector<std::string>& permissions, bool limited,
                        std::function<void(const LoginResult&)> callback) {
    std::vector<SdkValue> arguments(permissions.begin(), permissions.end());
    recorder_.Record({std::move(method), std::move(arguments), {}});
    LoginResult result;
    {
        std::lock_guard lock(mutex_);
        switch (script_.LogIn) {
            case LogInOutcome::LoggedIn:
                loggedIn_ = true;
                // The script can force a limited session on an ordinary login: limited false with
                // script_.Limited true gives a session with an authentication token and no access
                // token.
                limitedSession_ = limited || script_.Limited;
                break;
            case LogInOutcome::Cancelled:
                // A cancelled or failed login also ends a session that was open before.
                // limitedSession_ may keep its old value, which has no effect because the token
                // getters test loggedIn_ as well.
                loggedIn_ = false;
                break;
            case LogInOutcome::Failed:
                loggedIn_ = false;
                result.Error = script_.ErrorText;
                break;
        }
    }
    if (callback) Answer([callback = std::move(callback), result] { callback(result); });
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           std::function<void(const LoginResult&)> callback) {
    LogIn("LogInWithReadPermissions", permissions, false, std::move(callback));
}

void FacebookSdk::LoginWithTrackingPreference(const std::vector<std::string>& permissions,
                                              std::function<void(const LoginResult&)> callback) {
    LogIn("LoginWithTrackingPreference", permissions, true, std::move(callback));
}

bool FacebookSdk::IsLoggedIn() {
    recorder_.Record({"IsLoggedIn", {}, {}});
    std::lock_guard lock(mutex_);
    return loggedIn_;
}

// Reads the script and the session without locking, so the caller must hold mutex_. The order of
// the checks matters: a scripted answer wins even when nobody is logged in, then a missing login
// is an error, and only then are the two built-in queries answered.
FacebookSdk::GraphResult FacebookSdk::GraphAnswer(const std::string& query) const {
    if (auto scripted = script_.Graph.find(query); scripted != script_.Graph.end()) return scripted->second;
    if (!loggedIn_) return {"(#2500) An active access token must be used to query information", nullptr};
    if (query == MeQuery) {
        nlohmann::json me = {{"id", script_.UserId}, {"name", script_.Name}, {"email", script_.Email}};
        // Without a scripted gender the key is left out and not set to null.
        if (script_.Gender) me["gender"] = *script_.Gender;
        return {{}, me};
    }
    if (query == PictureQuery) {
        // A missing picture is still a success, with an empty object that has no "data" key, so
        // readers must check for it.
        if (!script_.PictureUrl) return {{}, nlohmann::json::object()};
        return {{},
                {{"data", {{"height", 160}, {"width", 160}, {"is_silhouette", false}, {"url", *script_.PictureUrl}}}}};
    }
    return {"(#100) Unknown path components: " + query, nullptr};
}

void FacebookSdk::API(const std::string& query, const std::string& method,
                      std::function<void(const GraphResult&)> callback) {
    recorder_.Record({"API", {query, method}, {}});
    GraphResult result;
    {
        std::lock_guard lock(mutex_);
        // The method is compared exactly, so "get" is refused too, and a refused method never
        // reaches the scripted answers.
        result = method == "GET" ? GraphAnswer(query) : GraphResult{"(#100) Only GET is answered", nullptr};
    }
    if (callback) Answer([callback = std::move(callback), result] { callback(result); });
}

void FacebookSdk::LogOut() {
    recorder_.Record({"LogOut", {}, {}});
    std::lock_guard lock(mutex_);
    loggedIn_ = false;
    limitedSession_ = false;
}

Maybe<FacebookSdk::AccessToken> FacebookSdk::CurrentAccessToken() {
    recorder_.Record({"CurrentAccessToken", {}, {}});
    std::lock_guard lock(mutex_);
    // An ordinary session has only an access token and a limited one only an authentication token,
    // so at most one of the two getters returns a value for the same state.
    if (!loggedIn_ || limitedSession_) return {};
    return AccessToken{script_.UserId, script_.AccessToken};
}

Maybe<FacebookSdk::Profile> FacebookSdk::CurrentProfile() {
    recorder_.Record({"CurrentProfile", {}, {}});
    std::lock_guard lock(mutex_);
    // Unlike the tokens, the profile does not depend on the kind of session. A missing picture
    // becomes an empty text here.
    if (!loggedIn_ || !script_.HasProfile) return {};
    return Profile{script_.UserId, script_.Name, script_.Email, script_.PictureUrl.Or(std::string())};
}

Maybe<FacebookSdk::AuthenticationToken> FacebookSdk::CurrentAuthenticationToken() {
    recorder_.Record({"CurrentAuthenticationToken", {}, {}});
    std::lock_guard lock(mutex_);
    if (!loggedIn_ || !limitedSession_) return {};
    return AuthenticationToken{script_.AuthenticationToken};
}

// Leaves the session flags alone. A user already logged in stays so, but the next token, profile
// or graph query shows the new script's values; the new login and initialisation outcomes apply
// from the next LogIn or Init.
void FacebookSdk::SetScript(Script script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
}

FacebookSdk::Script FacebookSdk::GetScript() const {
    std::lock_guard lock(mutex_);
    return script_;
}

int FacebookSdk::Count(const std::string& method) const {
    int count = 0;
    // Compares with the name as recorded, so logins count under the name passed to LogIn.
    for (const auto& call : recorder_.Calls()) count += call.Method == method ? 1 : 0;
    return count;
}

// Puts back the default script and a logged-out, uninitialised state. Callbacks already posted to
// the main thread are not withdrawn.
void FacebookSdk::Reset() {
    recorder_.Reset();
    std::lock_guard lock(mutex_);
    script_ = Script::Default();
    initialized_ = false;
    loggedIn_ = false;
    limitedSession_ = false;
}

}  // namespace Korvane::Native
