/*
 * Error for notification data that is refused, such as a missing title or a launch time out of
 * range, optionally with the exception behind it.
 */
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Notifications::Domain::Errors {

// A notification that cannot be built from the data given.
class InvalidNotificationData final : public Korvane::Error {
public:
    explicit InvalidNotificationData(const std::string& message, std::exception_ptr inner = nullptr)
        : Korvane::Error(message), inner_(std::move(inner)) {}
    std::string_view TypeName() const override { return "InvalidNotificationData"; }
    const std::exception_ptr& InnerError() const { return inner_; }

private:
    // Null when there is no underlying cause, so test it before rethrowing: std::rethrow_exception
    // needs a non-null pointer.
    std::exception_ptr inner_;
};

}  // namespace Korvane::Notifications::Domain::Errors
