#pragma once

#include <string>

#include "Platform/Maybe.h"

namespace Korvane::Facebook {

// How the player's activity may be tracked; only the iOS side asks for the limited log-in.
enum class TrackingMode { ENABLED = 0, LIMITED = 1 };

// The token of a log-in: the Graph access token of a full log-in, or the authentication token of a limited one.
struct Token {
    Maybe<std::string> AccessToken;
    Maybe<std::string> AuthorizationToken;

    // The access token, or the authorization token when there is no access token (the empty text when neither).
    std::string CurrentToken() const;
};

// The player's Facebook identity as one log-in delivered it.
class FacebookLoginResponse {
public:
    FacebookLoginResponse(std::string id, std::string name, Maybe<std::string> gender, Facebook::Token token,
                          Maybe<std::string> pictureUrl, std::string email);

    const std::string& Id() const { return id_; }
    const std::string& Name() const { return name_; }
    const Maybe<std::string>& Gender() const { return gender_; }
    const Facebook::Token& Token() const { return token_; }
    const Maybe<std::string>& PictureUrl() const { return pictureUrl_; }
    const std::string& Email() const { return email_; }
    // A limited log-in: the token carries no access token.
    bool IsTrackingLimited() const { return !token_.AccessToken; }
    std::string CurrentToken() const { return token_.CurrentToken(); }

private:
    std::string id_;
    std::string name_;
    Maybe<std::string> gender_;
    Facebook::Token token_;
    Maybe<std::string> pictureUrl_;
    std::string email_;
};

// "Id: ..., Name: ..., Email: ..., Gender: ..., Picture: ..., Token: ..., IsTrackingLimited: ...", the token cut
// as every log line cuts tokens.
std::string ToString(const FacebookLoginResponse& response);

}  // namespace Korvane::Facebook
