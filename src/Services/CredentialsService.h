#pragma once

#include <cstdint>
#include <string>

#include "Platform/Maybe.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// The signed-in user kept on the device between launches, field by field, with the push notification id and the
// two tokens the token refresh renews. Every operation reads or writes the stores when it is called.
class CredentialsService {
public:
    virtual ~CredentialsService() = default;

    // The stored user id; UserNotLoggedIn ("User not logged in") when none is stored. A request reads it when it
    // is subscribed (ForSignedInUser), so that the failure is its stream's.
    virtual std::int64_t UserId() = 0;
    // The stored user, absent when any of its fields is missing.
    virtual Maybe<Dtos::User> Credentials() = 0;
    // Forgets the signed-in user; the notification id and the rating, matching and ads-removed flags stay.
    virtual void Clear() = 0;
    // Replaces the stored user field by field (its images and Apple fields are not kept).
    virtual void Save(const Dtos::User& user) = 0;
    // Marks the stored account as having a password and writes the preferences to disk at once.
    virtual void SetCredentialsHasPassword() = 0;
    virtual void SetNotificationId(const std::string& notificationId) = 0;
    // The empty text when none is stored.
    virtual std::string GetNotificationId() = 0;
    virtual bool HasNotificationId() = 0;
    // The empty text when none is stored.
    virtual std::string GetRefreshToken() = 0;
    // Each replaces only its own token.
    virtual void SetJwtToken(const std::string& token) = 0;
    virtual void SetRefreshToken(const std::string& token) = 0;
};

}  // namespace Korvane::Tallorin::Services
