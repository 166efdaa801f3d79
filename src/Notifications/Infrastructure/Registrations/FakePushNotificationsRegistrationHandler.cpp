/*
 * Push registration is simulated with two timers on one clock, one yielding the fixed token and
 * the other an error. Whichever fires first decides the result, and the token is also kept for
 * later reads.
 */
#include "Notifications/Infrastructure/Registrations/FakePushNotificationsRegistrationHandler.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Notifications::Infrastructure::Registrations {

FakePushNotificationsRegistrationHandler::FakePushNotificationsRegistrationHandler(Rx::SchedulerPtr scheduler)
    : scheduler_(std::move(scheduler)) {}

Rx::SchedulerPtr FakePushNotificationsRegistrationHandler::Clock() const {
    // The host is looked up at each registration rather than at construction, so a current host is
    // needed only then.
    return scheduler_ ? scheduler_ : Engine::Host::Current().Scheduler();
}

Rx::Observable<std::string> FakePushNotificationsRegistrationHandler::Register() {
    auto clock = Clock();
    // The lambda holds the shared token storage, not the handler, so it can still write after the
    // handler is gone.
    auto token = Rx::Observable<std::int64_t>::Timer(1.0, clock).Select([stored = token_](std::int64_t) {
        *stored = std::string(FakeToken);
        return std::string(FakeToken);
    });
    auto timeout = Rx::Observable<std::int64_t>::Timer(TIME_OUT_SECONDS, clock).SelectMany([](std::int64_t) {
        return Rx::Observable<std::string>::Throw(RegistrationTimeoutError());
    });
    // Amb follows the first stream to react and drops the other: the token at 1 second beats the
    // timeout at 5, so the error is not raised.
    return token.Amb(timeout);
}

Rx::Observable<Domain::PushNotificationMessage> FakePushNotificationsRegistrationHandler::OnMessageReceived() const {
    return Rx::Observable<Domain::PushNotificationMessage>::Return(
        Domain::PushNotificationMessage("0", Domain::TextMap{{"deeplink", std::string("game://shop/buy")}}, false, {}));
}

}  // namespace Korvane::Notifications::Infrastructure::Registrations
