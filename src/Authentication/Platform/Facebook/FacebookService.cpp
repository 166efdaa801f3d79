/*
 * Wraps the Facebook SDK's callbacks in streams for initialising and logging in. LogIn does not
 * check that the SDK is ready, so Initialize has to finish first. A log-in goes from the SDK's
 * dialog to AfterLogIn, which rejects errors and cancellations and then builds the response from
 * Graph queries or, for a limited log-in, from the SDK's profile. The requested tracking mode and
 * the subject that announces log-ins are shared by the whole process.
 */
#include "Authentication/Platform/Facebook/FacebookService.h"

#include <fmt/format.h>

#include "Authentication/Platform/Facebook/FacebookErrors.h"
#include "Foundation/Logging/Console.h"
#include "Foundation/Utilities/FeatureToggles.h"
#include "Platform/Error.h"
#include "Platform/Native/FacebookSdk.h"

namespace Korvane::Facebook {

namespace {

using Native::FacebookSdk;

FacebookSdk& Sdk() {
    return FacebookSdk::Device();
}

// The requested mode steers only which log-in call is made; CurrentTrackingMode works out the mode
// in force from the SDK's tokens.
struct State {
    TrackingMode requested = TrackingMode::ENABLED;
    Rx::Subject<FacebookLoginResponse> loggedIn;
};

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals.
State& Shared() {
    static State state;
    return state;
}

constexpr bool kIsIos = Generic::kBuildPlatform == Generic::BuildPlatform::IPhonePlayer;

// A member of a Graph answer as text: the empty text, with a warning, when it is missing.
std::string ValueOf(const nlohmann::json& dictionary, const char* name) {
    const auto found = dictionary.is_object() ? dictionary.find(name) : dictionary.end();
    if (dictionary.is_object() && found != dictionary.end() && !found->is_null()) {
        // A value that is not a string is written as JSON, so the number 42 becomes "42".
        return found->is_string() ? found->get<std::string>() : found->dump();
    }
    Generic::Logger::Console::LogError(fmt::format("Did not find expected value '{0}' in dictionary", name));
    return {};
}

// The address inside "data"; absent when the answer has no "data".
Maybe<std::string> PictureUrlOf(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return {};
    const auto data = dictionary.find("data");
    if (data == dictionary.end() || !data->is_object()) return {};
    const auto url = data->find("url");
    if (url == data->end() || !url->is_string()) return {};
    return url->get<std::string>();
}

// The Graph query's dictionary, or its error text as the stream's error.
Rx::Observable<nlohmann::json> Graph(const std::string& query) {
    return Rx::Observable<nlohmann::json>::Create([query](const Rx::Observer<nlohmann::json>& observer) {
        Sdk().API(query, "GET", [observer](const FacebookSdk::GraphResult& result) {
            if (!result.Error.empty()) {
                observer.OnError(MakeError<Korvane::Error>(result.Error));
                return;
            }
            observer.OnNext(result.ResultDictionary);
            observer.OnCompleted();
        });
        // The returned handle is empty: disposing the subscription does not cancel the SDK
        // request.
        return Rx::Disposable();
    });
}

Rx::Observable<FacebookLoginResponse> EnabledLoginInfo() {
    Generic::Logger::Console::Log("GetEnabledFacebookLoginInfo");
    // The two queries run one after the other, and the first answer is copied into the second
    // step. If either fails, no response is emitted.
    return Graph(FacebookSdk::MeQuery).SelectMany([](const nlohmann::json& me) {
        return Graph(FacebookSdk::PictureQuery).Select([me](const nlohmann::json& picture) {
            // The token is read only after both answers are in, so id and token reflect the SDK's
            // state at that moment. Without a token the id is empty.
            const auto accessToken = Sdk().CurrentAccessToken();
            const std::string id = accessToken.Select([](const auto& t) { return t.UserId; }).Or(std::string());
            Token token{FacebookService::CurrentToken(), {}};
            return FacebookLoginResponse(id, ValueOf(me, "name"), ValueOf(me, "gender"), std::move(token),
                                         PictureUrlOf(picture), ValueOf(me, "email"));
        });
    });
}

Rx::Observable<FacebookLoginResponse> LimitedLoginInfo() {
    Generic::Logger::Console::Log("GetLimitedFacebookLoginInfo");
    const auto profile = Sdk().CurrentProfile();
    if (!profile) return Rx::Observable<FacebookLoginResponse>::Throw(FacebookProfileNotFoundException());
    // The token goes in the second slot and the first stays empty, which is what makes the
    // response report limited tracking.
    Token token{{}, FacebookService::CurrentToken()};
    return Rx::Observable<FacebookLoginResponse>::Return(FacebookLoginResponse(
        profile->UserID, profile->Name, {}, std::move(token), profile->ImageURL, profile->Email));
}

Rx::Observable<FacebookLoginResponse> AfterLogIn(const FacebookSdk::LoginResult& result) {
    using Response = Rx::Observable<FacebookLoginResponse>;
    // The error comes first, so its text is not replaced by the cancellation message, which covers
    // a result without an error that leaves nobody logged in.
    if (!result.Error.empty()) return Response::Throw(MakeError<Korvane::Error>(result.Error));
    if (!Sdk().IsLoggedIn()) return Response::Throw(MakeError<Korvane::Error>("User cancelled login"));
    // The branch follows the mode the SDK ended up in, not the one requested.
    return FacebookService::CurrentTrackingMode() == TrackingMode::LIMITED ? LimitedLoginInfo() : EnabledLoginInfo();
}

}  // namespace

const std::vector<std::string>& FacebookService::LimitedPermissions() {
    static const std::vector<std::string> permissions{"email", "public_profile", "gaming_profile"};
    return permissions;
}

Rx::Observable<Rx::Unit> FacebookService::Initialize(std::function<void(bool)> onHideUnity) {
    return Rx::Observable<Rx::Unit>::Create([onHideUnity](const Rx::Observer<Rx::Unit>& observer) {
        // An SDK that is already initialised is not initialised again, but the activation is still
        // reported, so each subscription on this path calls ActivateApp once.
        if (Sdk().IsInitialized()) {
            Sdk().ActivateApp();
            observer.OnNext(Rx::unit);
            observer.OnCompleted();
            return Rx::Disposable();
        }
        Sdk().Init(
            [observer] {
                // The callback alone does not prove success, so the SDK's state is checked before
                // anything is activated.
                if (!Sdk().IsInitialized()) {
                    observer.OnError(MakeError<Korvane::Error>("Initialization has failed"));
                    return;
                }
                Sdk().ActivateApp();
                observer.OnNext(Rx::unit);
                observer.OnCompleted();
            },
            [onHideUnity](bool isGameShown) {
                if (onHideUnity) onHideUnity(isGameShown);
            });
        return Rx::Disposable();
    });
}

Rx::Observable<FacebookLoginResponse> FacebookService::LogIn(const std::vector<std::string>& permissions) {
    // Thrown at the call itself, not through the stream. The check also applies to a limited
    // log-in, although that one uses its own fixed permissions.
    if (permissions.empty()) throw MissingFacebookPermissionsException();
    auto results = Rx::Observable<FacebookSdk::LoginResult>::Create(
        [permissions](const Rx::Observer<FacebookSdk::LoginResult>& observer) {
            auto answer = [observer](const FacebookSdk::LoginResult& result) {
                observer.OnNext(result);
                observer.OnCompleted();
            };
            // The requested mode is read on subscription, so a SetTrackingMode call made after
            // LogIn but before subscribing still counts.
            if (kIsIos && Shared().requested == TrackingMode::LIMITED) {
                Sdk().LoginWithTrackingPreference(LimitedPermissions(), answer);
            } else {
                Sdk().LogInWithReadPermissions(permissions, answer);
            }
            return Rx::Disposable();
        });
    // Successful responses alone reach the shared subject, and they do so before the subscriber of
    // this stream gets them. Errors go to that subscriber only.
    return results.SelectMany(AfterLogIn).Do([](const FacebookLoginResponse& response) {
        Shared().loggedIn.OnNext(response);
    });
}

Rx::Observable<FacebookLoginResponse> FacebookService::OnLoggedIn() {
    return Shared().loggedIn.AsObservable();
}

bool FacebookService::IsLoggedIn() {
    return Sdk().IsLoggedIn();
}

TrackingMode FacebookService::CurrentTrackingMode() {
    // Logged in without an access token means limited. Logged out counts as ENABLED, so this value
    // alone does not show that anyone is logged in.
    return Sdk().IsLoggedIn() && !Sdk().CurrentAccessToken() ? TrackingMode::LIMITED : TrackingMode::ENABLED;
}

Maybe<std::string> FacebookService::CurrentToken() {
    if (!Sdk().IsLoggedIn()) return {};
    // A limited log-in has no access token, so its authentication token is used instead.
    if (CurrentTrackingMode() == TrackingMode::LIMITED) {
        return Sdk().CurrentAuthenticationToken().Select([](const auto& token) { return token.TokenString; });
    }
    return Sdk().CurrentAccessToken().Select([](const auto& token) { return token.TokenString; });
}

void FacebookService::SetTrackingMode(TrackingMode mode) {
    // Outside iOS the request is logged and dropped, leaving the requested mode at ENABLED.
    if (!kIsIos) {
        Generic::Logger::Console::Log(
            "Facebook Limited Login is only enabled for iOS devices. In Engine Editor is not available.");
        return;
    }
    Shared().requested = mode;
}

void FacebookService::LogOut() {
    // Does nothing before initialisation or when nobody is logged in; the first test keeps the
    // log-in state from being asked of an SDK that is not ready.
    if (Sdk().IsInitialized() && Sdk().IsLoggedIn()) Sdk().LogOut();
}

}  // namespace Korvane::Facebook
