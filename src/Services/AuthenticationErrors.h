#pragma once

#include "Services/ServiceError.h"

namespace Korvane::Tallorin::Services {

// The log-in errors, which go to the authentication screens rather than to the error popup. Never raised itself.
class AuthenticationError : public ServiceError {
public:
    std::string_view TypeName() const override { return "AuthenticationError"; }

protected:
    AuthenticationError() = default;
};

// Account creation answered 401, or an e-mail that does not validate.
class EmailError final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "EmailError"; }
};

// A password reset asked again within five minutes.
class ForgotPasswordWithinFiveMinutes final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "ForgotPasswordWithinFiveMinutes"; }
};

// A new password the backend refused.
class InvalidNewPasswordFormat final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "InvalidNewPasswordFormat"; }
};

// An e-mail and password log-in refused.
class InvalidPassword final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "InvalidPassword"; }
};

// A log-in by installation id refused.
class LoginError final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "LoginError"; }
};

// A Facebook link refused or cancelled.
class UserCancelLinkWithFacebook final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "UserCancelLinkWithFacebook"; }
};

// A Facebook log-in refused or cancelled.
class UserCancelLogin final : public AuthenticationError {
public:
    std::string_view TypeName() const override { return "UserCancelLogin"; }
};

}  // namespace Korvane::Tallorin::Services
