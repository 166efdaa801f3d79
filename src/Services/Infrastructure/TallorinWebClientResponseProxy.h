#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Foundation/Web/Interfaces.h"
#include "Services/CredentialsService.h"
#include "Services/Infrastructure/Platform.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The tokens request's answer.
struct PlatformTokens {
    std::string token;         // the new access token, the bearer of later requests
    std::string refreshToken;  // the new refresh token

    // AnswerFormatError unless the text is an object holding both tokens, each a non-empty text (members
    // matched in any letter case).
    static PlatformTokens FromJson(std::string_view text);
};

// The response proxy of the 401 client. An HTTP 401 to a request that carries the signed-in user's bearer token
// renews the tokens with the stored refresh token, stores both and sends the request again with the new bearer;
// the third 401 in a row of one URL (its path parameters filled, no query) gives up with
// RenegotiateTokenException and forgets every count. Any other answer of a URL puts its count back to 0. A 401
// to a request without the user's bearer (log-ins, user search, password reset) passes on untouched, to the
// caller's own mapping. The stored credentials are never cleared here.
class TallorinWebClientResponseProxy final : public Web::Client::IResponseProxy,
                                             public std::enable_shared_from_this<TallorinWebClientResponseProxy> {
public:
    static constexpr int MAX_RETRY = 3;

    TallorinWebClientResponseProxy(std::shared_ptr<CredentialsService> credentialsService, Platform platform);

    Rx::Observable<Web::Client::HttpWebResponse> Proxy(const Web::Client::RequestPtr& request,
                                                       const Web::Client::HttpWebResponse& response) override;
    static bool IsAuthorized(std::int32_t statusCode) { return statusCode != 401; }

    // The 401s counted for the URL so far.
    int UnauthorizedCount(const std::string& url) const;

private:
    bool CarriesUserToken(const Web::Client::IHttpWebRequest& request) const;
    Rx::Observable<Web::Client::HttpWebResponse> Refresh(const Web::Client::RequestPtr& request);

    std::shared_ptr<CredentialsService> credentialsService_;
    Platform platform_;
    std::map<std::string, int> unauthorizedRequests_;
    // Bearer tokens this proxy has already renewed: a request still carrying one (sent before the renewal
    // landed) is the user's too, and renews again.
    std::set<std::string> renewedTokens_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
