#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Web/ReactiveWebClient.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/AccountSettings.h"
#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Services/Infrastructure/Monolith.h"
#include "Services/Infrastructure/RxRequestCache.h"
#include "Services/SocialService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The Facebook side of the account over HTTP. The log-in and the pictures go on the 401 client without session
// or bearer (the log-in with "User-Agent" and the cookie cache cleared, the pictures with every header removed,
// through a cache of their own); link, unlink, check and profiles go through the authenticated client. HTTP
// errors are mapped, other errors pass unchanged.
class HttpSocialService final : public SocialService {
public:
    HttpSocialService(std::shared_ptr<Web::Client::IWebClient> webClient,
                      std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient,
                      std::shared_ptr<CredentialsService> credentialsService, Ixtal ixtal,
                      AccountSettings accountSettings, Monolith monolith);

    // Any HTTP error: UserCancelLogin.
    Rx::Observable<Services::Dtos::User> LoginWithFacebook(const std::string& id,
                                                           const std::string& accessToken) override;
    // 401: UnauthorizedError; another HTTP error: UserCancelLinkWithFacebook.
    Rx::Observable<Rx::Unit> LinkFacebook(std::int64_t userId, const std::string& id,
                                          const std::string& accessToken) override;
    // 401: UnauthorizedError; another HTTP error: UnlinkWithFacebookError.
    Rx::Observable<Rx::Unit> UnlinkFacebook(std::int64_t userId) override;
    // 401: UnauthorizedError; another HTTP error: a plain error.
    Rx::Observable<Rx::Unit> CheckFacebookAccount(std::int64_t userId, const std::string& id,
                                                  const std::string& accessToken) override;
    // The answer is a JSON text of the image in Base64. 401: UnauthorizedError; another HTTP error:
    // FetchAvatarError.
    Rx::Observable<Services::Dtos::Bytes> FetchFacebookAvatar(const std::string& facebookId) override;
    Rx::Observable<Services::Dtos::Bytes> FetchFacebookLandscape(const std::string& facebookId) override;
    // Initialises the SDK and logs in with "email" and "public_profile"; the one name of the answer is both the
    // name and the last name. The SDK's failures pass unchanged.
    Rx::Observable<Services::Dtos::FacebookCredentials> FetchFacebookCredentials() override;
    // The signed-in user's view of the player, the user read when the request is made (UserNotLoggedIn without one).
    // 401: UnauthorizedError; another HTTP error: FetchProfileError (plain).
    Rx::Observable<Services::Dtos::LegacyProfile> FetchProfile(std::int64_t playerToFetch) override;

    // The image bytes of a picture answer: JsonReaderException for text that is not JSON,
    // JsonSerializationException for JSON that is not a text, Base64FormatError for a text that is not Base64.
    static Services::Dtos::Bytes ReadImage(const std::string& body);

private:
    Rx::Observable<Services::Dtos::Bytes> FetchPicture(const std::string& facebookId, const std::string& url);

    std::shared_ptr<Web::Client::IWebClient> webClient_;
    std::shared_ptr<RxRequestCache> avatarCache_;
    std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient_;
    std::shared_ptr<CredentialsService> credentialsService_;
    Monolith monolith_;
    Ixtal ixtal_;
    AccountSettings accountSettings_;
    std::vector<std::string> permissions_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
