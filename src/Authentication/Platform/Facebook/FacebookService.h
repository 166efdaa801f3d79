#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Authentication/Platform/Facebook/FacebookLoginResponse.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Facebook {

// The social SDK's callbacks as streams: initialise, log in with read permissions, read the player's identity,
// log out. Failures are plain errors with the SDK's texts ("Initialization has failed", "User cancelled login",
// or the SDK's own error text, a failed Graph query's included), or the two errors of FacebookErrors.h.
class FacebookService {
public:
    FacebookService() = delete;

    // The permissions of the limited log-in (iOS only).
    static const std::vector<std::string>& LimitedPermissions();

    // One unit once the SDK is initialised (at once when it already is, after logging the app activation
    // again). The callback, when given, hears the SDK's flag that tells whether the game is shown.
    static Rx::Observable<Rx::Unit> Initialize(std::function<void(bool isGameShown)> onHideUnity = {});
    // One response per subscription; MissingFacebookPermissionsException at once, before the SDK is asked,
    // for an empty list.
    static Rx::Observable<FacebookLoginResponse> LogIn(const std::vector<std::string>& permissions);
    // Every successful response of any log-in; never fails.
    static Rx::Observable<FacebookLoginResponse> OnLoggedIn();
    static bool IsLoggedIn();
    // LIMITED when the SDK reports a log-in but holds no access token.
    static TrackingMode CurrentTrackingMode();
    // Absent when not logged in; the authentication token in LIMITED mode, else the access token.
    static Maybe<std::string> CurrentToken();
    // Only the iOS side has a limited log-in; elsewhere it writes why and changes nothing.
    static void SetTrackingMode(TrackingMode mode);
    // Logs out of an initialised, logged-in SDK; otherwise nothing.
    static void LogOut();
};

}  // namespace Korvane::Facebook
