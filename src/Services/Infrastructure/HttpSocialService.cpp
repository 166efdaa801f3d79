/*
 * Carries out the Facebook log-in, the linking of accounts, and the fetching of pictures and
 * profiles. Backend requests follow one path: send, log an HTTP error, map it to a service error,
 * then read the answer; the profile request has no logging step of its own. Pictures also pass
 * through a cache shared by avatars and landscapes. Credentials come from the Facebook SDK
 * instead, which must be initialised before the log-in.
 */
#include "Services/Infrastructure/HttpSocialService.h"

#include "Authentication/Platform/Facebook/FacebookService.h"
#include "Foundation/Json/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Platform/Text/Base64.h"
#include "Services/AuthenticationErrors.h"
#include "Services/Infrastructure/Dtos/SocialBodies.h"
#include "Services/Infrastructure/UserBuilder.h"
#include "Services/ServiceErrors.h"
#include "Services/SignedInUser.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Services::Dtos::Bytes;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

// Log-in, link and check send the same id and access token, so a change to this body reaches all
// three.
std::string IdentityBody(const std::string& id, const std::string& accessToken) {
    return Extensions::ToJson(Dtos::FacebookIdentityBody{.id = id, .access_token = accessToken});
}

// Drops the answer itself: whatever body a successful link, unlink or check returns is left
// unread.
Rx::Observable<Rx::Unit> AsUnit(const Rx::Observable<HttpWebResponse>& answers) {
    return answers.Select([](const HttpWebResponse&) { return Rx::unit; });
}

}  // namespace

// The picture cache is created here, one for each service object. Picture requests hold it by
// shared pointer, so it stays alive for a request that outlasts the service.
HttpSocialService::HttpSocialService(std::shared_ptr<Web::Client::IWebClient> webClient,
                                     std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient,
                                     std::shared_ptr<CredentialsService> credentialsService, Ixtal ixtal,
                                     AccountSettings accountSettings, Monolith monolith)
    : webClient_(std::move(webClient)),
      avatarCache_(std::make_shared<RxRequestCache>()),
      authenticatedWebClient_(std::move(authenticatedWebClient)),
      credentialsService_(std::move(credentialsService)),
      monolith_(std::move(monolith)),
      ixtal_(std::move(ixtal)),
      accountSettings_(std::move(accountSettings)),
      permissions_{"email", "public_profile"} {}

Rx::Observable<Services::Dtos::User> HttpSocialService::LoginWithFacebook(const std::string& id,
                                                                          const std::string& accessToken) {
    auto request = Extensions::WithClearedHttpCookies(Extensions::WithUserAgentHeader(
        webClient_->Post(ixtal_.LoginWithFacebook())));
    // Logging has to be the inner step, since the mapping replaces the HTTP error. Reading follows
    // the mapping, so an answer that cannot be read does not look like a cancelled log-in.
    auto answers = Mapping::HandleNonAuthorizedHttpErrors(
        Mapping::LogHttpError(request->SendJson(IdentityBody(id, accessToken))),
        [](const HttpWebResponseError&) { return UserCancelLogin(); });
    return answers.Select([](const HttpWebResponse& response) {
        return UserBuilder::Read(UserBuilder::LoginKind::Facebook, response);
    });
}

Rx::Observable<Rx::Unit> HttpSocialService::LinkFacebook(std::int64_t userId, const std::string& id,
                                                         const std::string& accessToken) {
    return Mapping::HandleHttpErrors(
        AsUnit(Mapping::LogHttpError(
            authenticatedWebClient_->Post(monolith_.FacebookLink(userId), IdentityBody(id, accessToken)))),
        [](const HttpWebResponseError&) { return UserCancelLinkWithFacebook(); });
}

Rx::Observable<Rx::Unit> HttpSocialService::UnlinkFacebook(std::int64_t userId) {
    return Mapping::HandleHttpErrors(AsUnit(Mapping::LogHttpError(authenticatedWebClient_->Delete(monolith_.FacebookUnlink(userId)))),
                                     [](const HttpWebResponseError&) { return UnlinkWithFacebookError(); });
}

Rx::Observable<Rx::Unit> HttpSocialService::CheckFacebookAccount(std::int64_t userId, const std::string& id,
                                                                 const std::string& accessToken) {
    return Mapping::HandleHttpErrors(
        AsUnit(Mapping::LogHttpError(
            authenticatedWebClient_->Post(monolith_.CheckSocialAccount(userId), IdentityBody(id, accessToken)))),
        [](const HttpWebResponseError&) { return Korvane::Error(); });
}

Bytes HttpSocialService::ReadImage(const std::string& body) {
    // The quotes are part of the format: the body "AQID", quotes included, is a JSON text and
    // decodes to the bytes 1, 2 and 3, while AQID without them is not JSON.
    const auto text = Json::ParseNode(body);
    if (!text.is_string()) throw Json::JsonSerializationException("The picture answer is not a JSON text");
    return Text::DecodeBase64(text.get_ref<const std::string&>());
}

Rx::Observable<Bytes> HttpSocialService::FetchPicture(const std::string& facebookId, const std::string& url) {
    // An empty Facebook id gives empty bytes at once, with no request and no cache entry.
    if (facebookId.empty()) return Rx::Observable<Bytes>::Return(Bytes{});
    auto request = Extensions::WithClearedHeaders(webClient_->Get(url));
    auto cache = avatarCache_;
    // Defer puts the cache look-up off until subscription, so an observable made earlier can still
    // use an answer that was cached since.
    auto answers = Rx::Observable<HttpWebResponse>::Defer([request, cache] {
        // Only an answer that reads as a picture is kept: a failed read leaves the URL free for a new try.
        return HttpBuilderCacheExtension::SendWithCache(
            request, *cache, [](const HttpWebResponse& response) { ReadImage(response.Body()); });
    });
    // The cache works on HTTP answers, not bytes, so the picture is decoded again for delivery
    // after the check has already decoded it once. A decoding failure is no HTTP error and keeps
    // its type instead of becoming FetchAvatarError.
    return Mapping::HandleHttpErrors(Mapping::LogHttpError(answers),
                                     [](const HttpWebResponseError&) { return FetchAvatarError(); })
        .Select([](const HttpWebResponse& response) { return ReadImage(response.Body()); });
}

Rx::Observable<Bytes> HttpSocialService::FetchFacebookAvatar(const std::string& facebookId) {
    return FetchPicture(facebookId, accountSettings_.FetchFacebookAvatar(facebookId));
}

Rx::Observable<Bytes> HttpSocialService::FetchFacebookLandscape(const std::string& facebookId) {
    return FetchPicture(facebookId, accountSettings_.FetchFacebookAvatarLandscape(facebookId));
}

Rx::Observable<Services::Dtos::FacebookCredentials> HttpSocialService::FetchFacebookCredentials() {
    // Copied so that the lambda, which may run after this call has returned, does not need the
    // service. LogIn waits for Initialize to deliver, so a failed initialisation means no log-in
    // attempt.
    auto permissions = permissions_;
    return Korvane::Facebook::FacebookService::Initialize()
        .SelectMany([permissions](const Rx::Unit&) { return Korvane::Facebook::FacebookService::LogIn(permissions); })
        .Select([](const Korvane::Facebook::FacebookLoginResponse& response) {
            return Services::Dtos::FacebookCredentials::Create(response.Id(), response.CurrentToken(),
                                                               response.Name(), response.Name());
        });
}

Rx::Observable<Services::Dtos::LegacyProfile> HttpSocialService::FetchProfile(std::int64_t playerToFetch) {
    return ForSignedInUser(credentialsService_, [client = authenticatedWebClient_, monolith = monolith_,
                                                 playerToFetch](std::int64_t self) {
        // The signed-in user's id goes first and the player's second. Both are 64-bit numbers, so
        // swapping them would still compile and ask for the wrong view.
        return Mapping::HandleHttpErrors(client->Get(monolith.GetProfileEndpoint(self, playerToFetch)),
                                         [](const HttpWebResponseError&) { return FetchProfileError(); })
            .Select(Services::Dtos::LegacyProfile::ToProfile);
    });
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
