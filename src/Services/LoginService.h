#pragma once

#include <string>

#include "Platform/Rx/Rx.h"
#include "Services/Dtos/User.h"

namespace Korvane::Tallorin::Services {

// The log-ins. Each returns a cold stream of one user (every subscription sends again) or fails; nothing is
// stored here.
class LoginService {
public:
    virtual ~LoginService() = default;
    // InvalidPassword for any HTTP error.
    virtual Rx::Observable<Dtos::User> Login(const std::string& email, const std::string& password) = 0;
    // EmailError for HTTP 401; any other HTTP error unchanged.
    virtual Rx::Observable<Dtos::User> CreateUser(const std::string& email) = 0;
    // UserHasPassword for HTTP 401 (the account must log in with its password); LoginError otherwise.
    virtual Rx::Observable<Dtos::User> LoginWithInstallationId(const std::string& email,
                                                               const std::string& installationId,
                                                               const std::string& notificationId) = 0;
};

}  // namespace Korvane::Tallorin::Services
