/*
 * Holds what one log-in delivered, picks the token in use and writes the response as text for
 * logs.
 */
#include "Authentication/Platform/Facebook/FacebookLoginResponse.h"

#include <fmt/format.h>

#include "Foundation/Web/Masking.h"

namespace Korvane::Facebook {

// With no access token and an authorization token "abc" this gives "abc", and IsTrackingLimited is
// true. With neither it gives the empty text, and IsTrackingLimited is still true.
std::string Token::CurrentToken() const {
    if (AccessToken) return *AccessToken;
    return AuthorizationToken.Or(std::string());
}

FacebookLoginResponse::FacebookLoginResponse(std::string id, std::string name, Maybe<std::string> gender,
                                             Facebook::Token token, Maybe<std::string> pictureUrl, std::string email)
    : id_(std::move(id)),
      name_(std::move(name)),
      gender_(std::move(gender)),
      token_(std::move(token)),
      pictureUrl_(std::move(pictureUrl)),
      email_(std::move(email)) {}

// Absent optional values print as empty text, so a missing gender and an empty one look alike
// here.
std::string ToString(const FacebookLoginResponse& response) {
    return fmt::format("Id: {0}, Name: {1}, Email: {2}, Gender: {3}, Picture: {4}, Token: {5}, IsTrackingLimited: {6}",
                       response.Id(), response.Name(), response.Email(), response.Gender().Or(std::string()),
                       response.PictureUrl().Or(std::string()),
                       Web::Client::Masking::Cut(response.CurrentToken()),
                       response.IsTrackingLimited() ? "True" : "False");
}

}  // namespace Korvane::Facebook
