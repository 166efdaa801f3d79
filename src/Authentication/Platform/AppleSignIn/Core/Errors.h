#pragma once

#include <exception>
#include <string>

#include "Platform/Error.h"

namespace Korvane::AppleSignIn::Core {

// The text of an error that wraps an unexpected failure.
inline constexpr const char* UnexpectedError = "Unexpected error, please see inner exception";

// A sign-in that failed: the platform's error text, or the wrapping text around an unexpected failure.
class SignInError final : public Korvane::Error {
public:
    explicit SignInError(const std::string& message, std::exception_ptr inner = nullptr)
        : Korvane::Error(message), inner_(std::move(inner)) {}
    std::string_view TypeName() const override { return "SignInError"; }
    const std::exception_ptr& InnerException() const { return inner_; }
    // The platform's code of a sign-in the user cancelled.
    bool UserCancelled() const { return Message().find("1001") != std::string::npos; }

private:
    std::exception_ptr inner_;
};

// A credential-state query that failed.
class CredentialStateError final : public Korvane::Error {
public:
    CredentialStateError(const std::string& message, std::exception_ptr inner)
        : Korvane::Error(message), inner_(std::move(inner)) {}
    std::string_view TypeName() const override { return "CredentialStateError"; }
    const std::exception_ptr& InnerException() const { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace Korvane::AppleSignIn::Core
