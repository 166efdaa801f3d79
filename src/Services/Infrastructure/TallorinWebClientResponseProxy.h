#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Foundation/Web/Interfaces.h"
#include "Platform/Maybe.h"
#include "Platform/Rx/Rx.h"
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
// RenegotiateTokenException and forgets every count. Any other answer of a URL puts its count back to 0. One
// expiry is renewed once: a 401 that meets a renewal under way waits for it, and one to a request sent with a
// token renewed since then takes the stored token; either is sent again once with the new token and spends none of
// its URL's count. A 401 to a request without the user's bearer (log-ins, user search, password reset) passes on
// untouched, to the caller's own mapping. The stored credentials are never cleared here.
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
    // Whether the request's bearer token (none when it carries no bearer) is the signed-in user's.
    bool CarriesUserToken(const Maybe<std::string>& bearer) const;
    // The renewal under way, or a new one: the tokens request, shared by every 401 that meets it.
    Rx::Observable<PlatformTokens> Renewal();
    // The refused request sent again with the bearer the tokens give.
    static Rx::Observable<Web::Client::HttpWebResponse> SendAgain(const Web::Client::RequestPtr& request,
                                                                  const std::string& token);

    std::shared_ptr<CredentialsService> credentialsService_;
    Platform platform_;
    std::map<std::string, int> unauthorizedRequests_;
    // Bearer tokens of the user refused with a 401: a request still carrying one (sent before the renewal landed)
    // is the user's too.
    std::set<std::string> refusedTokens_;
    // The tokens request under way, and how many were started (so that an old one's end clears nothing).
    Maybe<Rx::Observable<PlatformTokens>> renewal_;
    std::uint64_t renewals_ = 0;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
