#pragma once

#include <memory>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/LoginService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The log-ins over HTTP: e-mail and password, and account creation, on the plain client; the log-in by
// installation id on the 401 client. Each carries "User-Agent" alone (no cookie, no bearer) and writes an HTTP
// error to the log before mapping it.
class HttpLoginService final : public LoginService {
public:
    HttpLoginService(std::shared_ptr<Web::Client::IWebClient> webClient,
                     std::shared_ptr<Web::Client::IWebClient> jwtWebClient, Ixtal ixtal);

    Rx::Observable<Services::Dtos::User> Login(const std::string& email, const std::string& password) override;
    Rx::Observable<Services::Dtos::User> CreateUser(const std::string& email) override;
    Rx::Observable<Services::Dtos::User> LoginWithInstallationId(const std::string& email,
                                                                 const std::string& installationId,
                                                                 const std::string& notificationId) override;

private:
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<Web::Client::IWebClient> jwtWebClient_;
    Ixtal ixtal_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
