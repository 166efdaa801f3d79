#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// The account calls other than the log-ins. Cold streams: every subscription sends again.
class UserService {
public:
    virtual ~UserService() = default;
    // True when some account uses the e-mail.
    virtual Rx::Observable<bool> UserExists(const std::string& email) = 0;
    // UnauthorizedError for HTTP 401, RegisterDeviceError otherwise.
    virtual Rx::Observable<Rx::Unit> RegisterDevice(const Dtos::User& user, const std::string& installationId,
                                                    const std::string& notificationId) = 0;
    // UnauthorizedError for HTTP 401, InvalidNewPasswordFormat otherwise.
    virtual Rx::Observable<Rx::Unit> UpdatePassword(const Dtos::User& user, const std::string& newPassword) = 0;
    // UnauthorizedError for HTTP 401, ForgotPasswordWithinFiveMinutes otherwise.
    virtual Rx::Observable<Rx::Unit> ForgotPassword(const std::string& email) = 0;
    // The user of that id when it is an app user; nothing otherwise.
    virtual Rx::Observable<Dtos::User> GetUser(std::int64_t userId) = 0;
    // The account's favourites, possibly none.
    virtual Rx::Observable<std::vector<Dtos::User>> GetFavorites(std::int64_t userId) = 0;
};

}  // namespace Korvane::Tallorin::Services
