#pragma once

#include <cstdint>
#include <string>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/LegacyProfile.h"
#include "Services/Dtos/SocialCredentials.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// The Facebook side of the account: the device's log-in, the backend's log-in with the identity, linking,
// unlinking and checking it, the Facebook pictures through the backend, and another player's profile. Every
// operation is a cold stream of one value (the pictures aside, which share a cache).
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual Rx::Observable<Dtos::User> LoginWithFacebook(const std::string& id, const std::string& accessToken) = 0;
    virtual Rx::Observable<Rx::Unit> LinkFacebook(std::int64_t userId, const std::string& id,
                                                  const std::string& accessToken) = 0;
    virtual Rx::Observable<Rx::Unit> UnlinkFacebook(std::int64_t userId) = 0;
    // One unit when the backend accepts the identity for the user.
    virtual Rx::Observable<Rx::Unit> CheckFacebookAccount(std::int64_t userId, const std::string& id,
                                                          const std::string& accessToken) = 0;
    // The 250 by 250 picture; an empty one, without a request, for an empty id.
    virtual Rx::Observable<Dtos::Bytes> FetchFacebookAvatar(const std::string& facebookId) = 0;
    // The 500 by 500 picture.
    virtual Rx::Observable<Dtos::Bytes> FetchFacebookLandscape(const std::string& facebookId) = 0;
    virtual Rx::Observable<Dtos::FacebookCredentials> FetchFacebookCredentials() = 0;
    virtual Rx::Observable<Dtos::LegacyProfile> FetchProfile(std::int64_t playerToFetch) = 0;
};

}  // namespace Korvane::Tallorin::Services
