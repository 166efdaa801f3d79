#pragma once

#include <memory>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Monolith.h"
#include "Services/UserService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The account calls over HTTP. The user search and the password reset go on the 401 client with "User-Agent"
// alone; device registration, password change and favourites through the authenticated client. Lists keep the
// app users of a non-zero id, in the order received. Every HTTP error is written to the log before it is mapped.
class HttpUserService final : public UserService {
public:
    HttpUserService(std::shared_ptr<Web::Client::IWebClient> webClient,
                    std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient, Ixtal ixtal, Monolith monolith);

    Rx::Observable<bool> UserExists(const std::string& email) override;
    Rx::Observable<Rx::Unit> RegisterDevice(const Services::Dtos::User& user, const std::string& installationId,
                                            const std::string& notificationId) override;
    Rx::Observable<Rx::Unit> UpdatePassword(const Services::Dtos::User& user, const std::string& newPassword) override;
    Rx::Observable<Rx::Unit> ForgotPassword(const std::string& email) override;
    Rx::Observable<Services::Dtos::User> GetUser(std::int64_t userId) override;
    // The empty list when the request ends without an answer (a transport failure).
    Rx::Observable<std::vector<Services::Dtos::User>> GetFavorites(std::int64_t userId) override;

private:
    Rx::Observable<Web::Client::HttpWebResponse> Search(const std::string& name, const std::string& value);

    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient_;
    Ixtal ixtal_;
    Monolith monolith_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
