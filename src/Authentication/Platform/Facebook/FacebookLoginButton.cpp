/*
 * Turns clicks on a button into Facebook log-ins and publishes the click, the response or the
 * error on separate subjects. The subscription lasts from enabling to disabling.
 */
#include "Authentication/Platform/Facebook/FacebookLoginButton.h"

#include "Authentication/Platform/Facebook/FacebookService.h"

namespace Korvane::Facebook {

void FacebookLoginButton::OnEnable() {
    // Without a button nothing is subscribed.
    if (!Button) return;
    auto runs = Button->OnClickAsObservable()
                    .Do([this](const Rx::Unit&) { logging_.OnNext(Rx::unit); })
                    .SelectMany([this](const Rx::Unit&) {
                        // CatchAll sits inside the run of one click. Placed on the outer stream,
                        // it would end the click subscription at the first failure.
                        return FacebookService::Initialize()
                            .SelectMany([this](const Rx::Unit&) { return FacebookService::LogIn(permissions_); })
                            .CatchAll([this](const std::exception_ptr& error) {
                                loginError_.OnNext(error);
                                return Rx::Observable<FacebookLoginResponse>::Empty();
                            });
                    });
    clicks_ = runs.Subscribe([this](const FacebookLoginResponse& response) { loggedIn_.OnNext(response); });
}

void FacebookLoginButton::OnDisable() {
    clicks_.Dispose();
}

}  // namespace Korvane::Facebook
