#pragma once

#include <memory>
#include <string>

#include "Notifications/Domain/IPushNotificationsRegistrationHandler.h"
#include "Notifications/Domain/PushNotificationMessage.h"
#include "Platform/Error.h"
#include "Platform/Rx/Scheduler.h"

namespace Korvane::Notifications::Infrastructure::Registrations {

// A registration stream that got no token in time.
class RegistrationTimeoutError final : public Korvane::Error {
public:
    RegistrationTimeoutError() : Korvane::Error("The operation has timed out.") {}
    std::string_view TypeName() const override { return "RegistrationTimeoutError"; }
};

// An editor stand-in for push registration: a fixed token one second after each registration.
class FakePushNotificationsRegistrationHandler final : public Domain::IPushNotificationsRegistrationHandler {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    static constexpr const char* FakeToken = "K7Q2M9X4T1B8R6W3Z5N0P2L7C4V9H1J6D3F8S5G2Y0A4E7U1";

    // Waits on the scheduler's clock (the host's frame clock unless another is given).
    explicit FakePushNotificationsRegistrationHandler(Rx::SchedulerPtr scheduler = nullptr);

    // One second after subscription: stores the token, emits it and completes; fails with
    // RegistrationTimeoutError when no token came within TIME_OUT_SECONDS.
    Rx::Observable<std::string> Register() override;
    // Absent before the first registration.
    Maybe<std::string> PushNotificationToken() override { return *token_; }
    // One message with id "0" and the deep link "game://shop/buy", not opened, without error.
    Rx::Observable<Domain::PushNotificationMessage> OnMessageReceived() const;

private:
    Rx::SchedulerPtr Clock() const;

    Rx::SchedulerPtr scheduler_;
    // Shared with the registration streams, which may outlive the handler.
    std::shared_ptr<Maybe<std::string>> token_ = std::make_shared<Maybe<std::string>>();
};

}  // namespace Korvane::Notifications::Infrastructure::Registrations
