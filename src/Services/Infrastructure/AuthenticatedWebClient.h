#pragma once

#include <exception>
#include <memory>
#include <string>

#include "Foundation/Web/HttpMethod.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Platform/Rx/Rx.h"
#include "Services/CredentialsService.h"
#include "Services/InstallationIdProvider.h"
#include "Services/LoginService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// Sends requests on behalf of the signed-in user. The stored credentials are read when an operation is called:
// unexpired ones are used as they are; expired ones are renewed, at each subscription, by a log-in by
// installation id whose user is saved before the caller's request goes out; with nothing stored the stream
// fails with the plain error "User has no credentials" and nothing is sent. Every request carries, in this
// order, "Cookie" (the session, "qz_session=" put in front unless it already holds it), "Authorization" (the
// bearer token) and "User-Agent", and goes through the 401 client (its request and response proxies and log).
// A transport failure goes onto the error bus and the stream then completes empty; NoConnectionError and
// RenegotiateTokenException go onto the bus and on to the caller; HTTP errors are logged and passed on. A
// failed re-login fails with the log-in's error alone.
class AuthenticatedWebClient {
public:
    AuthenticatedWebClient(Rx::Observer<std::exception_ptr> errorBus,
                           std::shared_ptr<Web::Client::IWebClient> webClient,
                           std::shared_ptr<CredentialsService> credentialsService,
                           std::shared_ptr<InstallationIdProvider> installationId,
                           std::shared_ptr<LoginService> loginService);

    // Each a cold stream of one response: every subscription sends again.
    Rx::Observable<Web::Client::HttpWebResponse> Get(const std::string& url);
    Rx::Observable<Web::Client::HttpWebResponse> Delete(const std::string& url);
    Rx::Observable<Web::Client::HttpWebResponse> Post(const std::string& url, const std::string& body);
    Rx::Observable<Web::Client::HttpWebResponse> Put(const std::string& url, const std::string& body);

    // The "Cookie" value of a stored session.
    static std::string SessionCookie(const std::string& session);

private:
    Rx::Observable<Web::Client::HttpWebResponse> Send(const Web::Client::RequestPtr& request, const std::string& body);
    static Rx::Observable<Web::Client::HttpWebResponse> SendRequest(const Rx::Observer<std::exception_ptr>& errorBus,
                                                                    const Web::Client::RequestPtr& request,
                                                                    const Services::Dtos::User& user,
                                                                    const std::string& body);

    Rx::Observer<std::exception_ptr> errorBus_;
    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<CredentialsService> credentialsService_;
    std::shared_ptr<InstallationIdProvider> installationId_;
    std::shared_ptr<LoginService> loginService_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
