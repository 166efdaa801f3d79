/*
 * Turns account operations into HTTP requests and their answers into users, booleans or units.
 * Search serves both UserExists and GetUser, which differ in the query parameter and in how they
 * read the body. The calls that only need to succeed drop their answer through AsUnit and replace
 * HTTP errors with an error of the operation. User lists pass through AppUsers, whether they come
 * from the search or from the favourites.
 */
#include "Services/Infrastructure/HttpUserService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Services/Infrastructure/Dtos/AccountBodies.h"
#include "Services/Infrastructure/Dtos/RegisterDeviceRequest.h"
#include "Services/Infrastructure/Dtos/UserData.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

// Parses the "list" of the body and converts the entries that pass the filter; the result may be
// empty even if the answer held entries.
std::vector<Services::Dtos::User> AppUsers(const HttpWebResponse& response) {
    std::vector<Services::Dtos::User> users;
    for (const auto& data : Dtos::UserList::FromJson(response.Body()).list) {
        // Both conditions are needed: an entry with id 0 is dropped even when it is marked as an
        // app user, and so is id 5 without that mark.
        if (data.id != 0 && data.is_app_user) users.push_back(Services::Dtos::User::BuildFromUserData(data));
    }
    return users;
}

Rx::Observable<Rx::Unit> AsUnit(const Rx::Observable<HttpWebResponse>& answers) {
    return answers.Select([](const HttpWebResponse&) { return Rx::unit; });
}

}  // namespace

HttpUserService::HttpUserService(std::shared_ptr<Web::Client::IWebClient> webClient,
                                 std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient, Ixtal ixtal,
                                 Monolith monolith)
    : webClient_(std::move(webClient)),
      authenticatedWebClient_(std::move(authenticatedWebClient)),
      ixtal_(std::move(ixtal)),
      monolith_(std::move(monolith)) {}

// Name and value become one query parameter, such as "id" and "42". Errors are logged here, so the
// callers need not do it again.
Rx::Observable<HttpWebResponse> HttpUserService::Search(const std::string& name, const std::string& value) {
    auto request = Extensions::WithUserAgentHeader(webClient_->Get(monolith_.SearchUserEndpoint()));
    request->AddQueryParam(name, value);
    return Mapping::LogHttpError(request->Send());
}

Rx::Observable<bool> HttpUserService::UserExists(const std::string& email) {
    return Search("email", email).Select([](const HttpWebResponse& response) {
        const auto body = AnswerReading::ParseObject(response.Body());
        const auto list = body.find("list");
        // The order matters: the iterator may be dereferenced only after the end test. A missing
        // "list", one that is not an array and an empty array all give false.
        return list != body.end() && list->is_array() && !list->empty();
    });
}

Rx::Observable<Rx::Unit> HttpUserService::RegisterDevice(const Services::Dtos::User& user,
                                                         const std::string& installationId,
                                                         const std::string& notificationId) {
    const Dtos::RegisterDeviceRequestLegacy body{.InstallationId = installationId, .NotificationId = notificationId};
    // The body is turned into JSON before the call returns, so the stream does not depend on the
    // local struct. The error factory ignores the HTTP error it is given, so its details do not
    // reach the caller through RegisterDeviceError.
    return Mapping::HandleHttpErrors(
        AsUnit(authenticatedWebClient_->Post(monolith_.DeviceEndPoint(user.Id), Extensions::ToJson(body))),
        [](const HttpWebResponseError&) { return RegisterDeviceError(); });
}

Rx::Observable<Rx::Unit> HttpUserService::UpdatePassword(const Services::Dtos::User& user,
                                                         const std::string& newPassword) {
    // The PUT goes to the user's own account URL and carries just the new password.
    return Mapping::HandleHttpErrors(
        AsUnit(authenticatedWebClient_->Put(monolith_.UpdateAccountEndPoint(user.Id),
                                            Extensions::ToJson(Dtos::NewPasswordBody{newPassword}))),
        [](const HttpWebResponseError&) { return InvalidNewPasswordFormat(); });
}

Rx::Observable<Rx::Unit> HttpUserService::ForgotPassword(const std::string& email) {
    auto request = Extensions::WithUserAgentHeader(webClient_->Post(monolith_.UserForgotPassword()));
    // Logging wraps the request inside the mapping, so the log sees the HTTP error before
    // ForgotPasswordWithinFiveMinutes can take its place.
    return Mapping::HandleHttpErrors(
        AsUnit(Mapping::LogHttpError(request->SendJson(Extensions::ToJson(Dtos::EmailBody{email})))),
        [](const HttpWebResponseError&) { return ForgotPasswordWithinFiveMinutes(); });
}

Rx::Observable<Services::Dtos::User> HttpUserService::GetUser(std::int64_t userId) {
    return Search("id", std::to_string(userId)).SelectMany([](const HttpWebResponse& response) {
        auto users = AppUsers(response);
        // An unknown or filtered-out user is no error: the stream completes without a value, and
        // callers must be ready for that. If several users remain, the first one received wins.
        if (users.empty()) return Rx::Observable<Services::Dtos::User>::Empty();
        return Rx::Observable<Services::Dtos::User>::Return(users.front());
    });
}

// DefaultIfEmpty acts on a stream without any element. An answer with no favourites already yields
// an empty vector, and errors still pass through.
Rx::Observable<std::vector<Services::Dtos::User>> HttpUserService::GetFavorites(std::int64_t userId) {
    return authenticatedWebClient_->Get(monolith_.FriendsList(userId))
        .Select(AppUsers)
        .DefaultIfEmpty(std::vector<Services::Dtos::User>{});
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
