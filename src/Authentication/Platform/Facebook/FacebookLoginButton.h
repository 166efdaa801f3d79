#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Authentication/Platform/Facebook/FacebookLoginResponse.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Facebook {

// A ready-made log-in button: while enabled, each click initialises the SDK and logs in with "email" and
// "public_profile". A response goes to OnLoggedIn, a failure to OnLoginError, after which that click's run ends
// quietly. Disabling drops the click subscription and any run in progress.
class FacebookLoginButton final : public Engine::Component {
public:
    // Scene setting.
    std::shared_ptr<Ui::Button> Button;

    Rx::Observable<FacebookLoginResponse> OnLoggedIn() const { return loggedIn_.AsObservable(); }
    Rx::Observable<std::exception_ptr> OnLoginError() const { return loginError_.AsObservable(); }
    // The clicks.
    Rx::Observable<Rx::Unit> OnLogging() const { return logging_.AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::string> permissions_{"email", "public_profile"};
    Rx::Subject<FacebookLoginResponse> loggedIn_;
    Rx::Subject<std::exception_ptr> loginError_;
    Rx::Subject<Rx::Unit> logging_;
    Rx::Disposable clicks_;
};

}  // namespace Korvane::Facebook
