#pragma once

#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Notifications::Domain::Errors {

// A push operation of a notification service that was set up without push handlers.
class PushNotificationRegistrationException final : public Korvane::Error {
public:
    explicit PushNotificationRegistrationException(const std::string& message) : Korvane::Error(message) {}
    std::string_view TypeName() const override { return "PushNotificationRegistrationException"; }
};

}  // namespace Korvane::Notifications::Domain::Errors
