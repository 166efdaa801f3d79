#pragma once

#include <cstdint>
#include <string>

namespace Korvane::Tallorin::Services::Dtos {

// A Facebook identity as the device's log-in gave it.
struct FacebookCredentials {
    std::string SocialId;
    std::string SocialAccessToken;
    std::string Name;
    std::string LastName;

    static FacebookCredentials Create(std::string socialId, std::string socialAccessToken, std::string name,
                                      std::string lastName) {
        return {std::move(socialId), std::move(socialAccessToken), std::move(name), std::move(lastName)};
    }
    friend bool operator==(const FacebookCredentials&, const FacebookCredentials&) = default;
};

// A player and the Facebook identity to link to the player's account.
struct FacebookLinkedUser {
    FacebookLinkedUser(std::int64_t userId, FacebookCredentials credentials)
        : UserId(userId), credentials(std::move(credentials)) {}

    std::int64_t UserId = 0;
    FacebookCredentials credentials;

    const std::string& SocialId() const { return credentials.SocialId; }
    const std::string& SocialToken() const { return credentials.SocialAccessToken; }
    friend bool operator==(const FacebookLinkedUser&, const FacebookLinkedUser&) = default;
};

// An Apple identity as the device's sign-in gave it; the token id is the identity token, a JWT.
class AppleAccountCredentials {
public:
    static AppleAccountCredentials Create(std::string userId, std::string email, std::string displayName,
                                          std::string tokenId) {
        return AppleAccountCredentials(std::move(userId), std::move(email), std::move(displayName),
                                       std::move(tokenId));
    }

    const std::string& UserId() const { return userId; }
    const std::string& Email() const { return email; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& TokenId() const { return tokenId; }
    friend bool operator==(const AppleAccountCredentials&, const AppleAccountCredentials&) = default;

private:
    AppleAccountCredentials(std::string userId, std::string email, std::string displayName, std::string tokenId)
        : userId(std::move(userId)),
          email(std::move(email)),
          displayName(std::move(displayName)),
          tokenId(std::move(tokenId)) {}

    std::string userId;
    std::string email;
    std::string displayName;
    std::string tokenId;
};

// "Apple Credentials: UserId: .../ Email: .../ Display Name: .../ Token Id: ", the token cut to its first ten
// characters and "... ".
std::string ToString(const AppleAccountCredentials& credentials);

}  // namespace Korvane::Tallorin::Services::Dtos
