/*
 * Builds the log-in and account requests, maps their HTTP errors to service errors and reads the
 * answers into users. Each call takes the same path: an anonymous JSON post that logs failures,
 * one or two error mappings, then ReadUser with the kind that tells the builder which answer it
 * has. Reading comes after mapping, so a body that cannot be read keeps its own error instead of
 * turning into a wrong-password or e-mail error.
 */
#include "Services/Infrastructure/HttpLoginService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/Dtos/AccountBodies.h"
#include "Services/Infrastructure/Dtos/RegisterDeviceRequest.h"
#include "Services/Infrastructure/UserBuilder.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;
using Kind = UserBuilder::LoginKind;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

// POST with "User-Agent" alone; its HTTP errors written to the log.
template <class Body>
Rx::Observable<HttpWebResponse> PostAnonymously(Web::Client::IWebClient& client, const std::string& url,
                                                const Body& body) {
    auto request = Extensions::WithUserAgentHeader(client.Post(url));
    // Logging sits inside the callers' mappings, because these replace the HTTP error and its
    // status and body with it.
    return Mapping::LogHttpError(request->SendJson(Extensions::ToJson(body)));
}

Rx::Observable<Services::Dtos::User> ReadUser(const Rx::Observable<HttpWebResponse>& answers, Kind kind) {
    return answers.Select([kind](const HttpWebResponse& response) { return UserBuilder::Read(kind, response); });
}

}  // namespace

HttpLoginService::HttpLoginService(std::shared_ptr<Web::Client::IWebClient> webClient,
                                   std::shared_ptr<Web::Client::IWebClient> jwtWebClient, Ixtal ixtal)
    : webClient_(std::move(webClient)), jwtWebClient_(std::move(jwtWebClient)), ixtal_(std::move(ixtal)) {}

Rx::Observable<Services::Dtos::User> HttpLoginService::Login(const std::string& email, const std::string& password) {
    // No status is given here, so a 500 becomes InvalidPassword just as a 401 does.
    auto answers = Mapping::HandleNonAuthorizedHttpErrors(
        PostAnonymously(*webClient_, ixtal_.LoginWithJwt(), Dtos::LoginBody{email, password}),
        [](const HttpWebResponseError&) { return InvalidPassword(); });
    return ReadUser(answers, Kind::EmailAndPassword);
}

Rx::Observable<Services::Dtos::User> HttpLoginService::CreateUser(const std::string& email) {
    // Status 401 alone stands for EmailError; another status, such as 500, reaches the caller as
    // the HTTP error.
    auto answers = Mapping::HandleNonAuthorizedHttpErrors(
        PostAnonymously(*webClient_, ixtal_.CreateUser(), Dtos::EmailBody{email}), 401,
        [](const HttpWebResponseError&) { return EmailError(); });
    return ReadUser(answers, Kind::AccountCreation);
}

Rx::Observable<Services::Dtos::User> HttpLoginService::LoginWithInstallationId(const std::string& email,
                                                                               const std::string& installationId,
                                                                               const std::string& notificationId) {
    const Dtos::RegisterDeviceRequest body{
        .email = email, .installationId = installationId, .notificationId = notificationId};
    // The 401 mapping has to come first. The second one takes HTTP errors of whatever status, so
    // in the reverse order a 401 would already be LoginError and UserHasPassword would not appear.
    // As written, 401 gives UserHasPassword and 500 gives LoginError.
    auto hasPassword = Mapping::HandleNonAuthorizedHttpErrors(
        PostAnonymously(*jwtWebClient_, ixtal_.LoginWithInstallation(), body), 401,
        [site = CallSite::Of("LoginWithInstallationId")](const HttpWebResponseError&) {
            return UserHasPassword("", site);
        });
    auto answers =
        Mapping::HandleNonAuthorizedHttpErrors(hasPassword, [](const HttpWebResponseError&) { return LoginError(); });
    return ReadUser(answers, Kind::Installation);
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
