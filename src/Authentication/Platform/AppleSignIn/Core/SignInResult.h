#pragma once

#include <string>

namespace Korvane::AppleSignIn::Core {

// The signed-in user's data, as the platform reports it.
struct UserInfo {
    std::string UserId;
    std::string Email;
    std::string DisplayName;
    std::string IdToken;  // the identity token, a JWT
    friend bool operator==(const UserInfo&, const UserInfo&) = default;
};

struct SignInResult {
    Core::UserInfo UserInfo;
    friend bool operator==(const SignInResult&, const SignInResult&) = default;
};

// The state of a user's credentials on the platform.
enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };

}  // namespace Korvane::AppleSignIn::Core
