/*
 * Decides what becomes of each answer from its status, the bearer its request carried and whether
 * a renewal is running. An answer is returned as it came, replaced by an error, or replaced by the
 * answer to a second send through SendAgain. Proxy and Renewal share the refused tokens, the
 * counts per URL and the running renewal, and the order of the checks in Proxy decides which 401s
 * are counted. Renewal stores the new tokens before those waiting on it send again. The proxy must
 * be owned by a shared_ptr, because Renewal calls shared_from_this.
 */
#include "Services/Infrastructure/TallorinWebClientResponseProxy.h"

#include "Foundation/Web/IHttpWebRequest.h"
#include "Foundation/Web/ReactiveWebClient.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Services/Infrastructure/ClientErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Web::Client::HttpWebResponse;
using Web::Client::RequestPtr;
using Response = Rx::Observable<HttpWebResponse>;

constexpr std::string_view kBearer = "Bearer ";

Maybe<std::string> BearerOf(const Web::Client::IHttpWebRequest& request) {
    auto header = request.GetHeaders()->Get("Authorization");
    // The scheme is compared exactly, including its space: "Bearer abc" gives "abc" and "Basic
    // abc" gives nothing. A bare "Bearer " gives an empty text, which CarriesUserToken turns down.
    if (!header || header->compare(0, kBearer.size(), kBearer) != 0) return {};
    return header->substr(kBearer.size());
}

}  // namespace

PlatformTokens PlatformTokens::FromJson(std::string_view text) {
    using Json::Field;
    auto tokens = AnswerReading::ReadRecord<PlatformTokens>(AnswerReading::ParseObject(text), "tokens",
                                                            Field("token", &PlatformTokens::token),
                                                            Field("refreshToken", &PlatformTokens::refreshToken));
    if (tokens.token.empty() || tokens.refreshToken.empty()) {
        throw AnswerFormatError("The tokens answer lacks a token or a refresh token");
    }
    return tokens;
}

TallorinWebClientResponseProxy::TallorinWebClientResponseProxy(std::shared_ptr<CredentialsService> credentialsService,
                                                               Platform platform)
    : credentialsService_(std::move(credentialsService)), platform_(std::move(platform)) {}

int TallorinWebClientResponseProxy::UnauthorizedCount(const std::string& url) const {
    auto found = unauthorizedRequests_.find(url);
    return found == unauthorizedRequests_.end() ? 0 : found->second;
}

bool TallorinWebClientResponseProxy::CarriesUserToken(const Maybe<std::string>& bearer) const {
    if (!bearer || bearer->empty()) return false;
    // Asked before the store, since after a renewal the stored token differs from the one an older
    // request still carries.
    if (refusedTokens_.count(*bearer) != 0) return true;
    auto stored = credentialsService_->Credentials();
    return stored && stored->jwt_token == *bearer;
}

Response TallorinWebClientResponseProxy::Proxy(const RequestPtr& request, const HttpWebResponse& response) {
    const std::string url = request->GetUrl();
    if (IsAuthorized(response.StatusCode())) {
        unauthorizedRequests_.erase(url);
        return Response::Return(response);
    }
    const auto carried = BearerOf(*request);
    if (!CarriesUserToken(carried)) return Response::Return(response);
    const std::string bearer = *carried;
    const auto sendAgain = [request](const PlatformTokens& tokens) { return SendAgain(request, tokens.token); };
    // The expiry is being cured already: wait for its tokens.
    if (renewal_) {
        // This bearer may differ from the one that started the renewal, so it is recorded as well.
        refusedTokens_.insert(bearer);
        return renewal_->SelectMany(sendAgain);
    }
    // Sent before a renewal landed: the stored token is the new one.
    if (refusedTokens_.count(bearer) != 0) {
        const auto stored = credentialsService_->Credentials();
        // If the last renewal failed, the store still holds the refused token. Sending that again
        // would only repeat the 401, so the code goes on to count and renew.
        if (stored && !stored->jwt_token.empty() && stored->jwt_token != bearer) {
            return SendAgain(request, stored->jwt_token);
        }
    }
    refusedTokens_.insert(bearer);
    // With MAX_RETRY at 3, the first and second 401 raise the count to 1 and 2 and renew; the
    // third raises it to 3 and throws without a renewal.
    if (++unauthorizedRequests_[url] >= MAX_RETRY) {
        unauthorizedRequests_.clear();
        return Response::Throw(RenegotiateTokenException());
    }
    return Renewal().SelectMany(sendAgain);
}

Rx::Observable<PlatformTokens> TallorinWebClientResponseProxy::Renewal() {
    if (renewal_) return *renewal_;
    auto self = shared_from_this();
    const auto id = ++renewals_;
    // The user id and refresh token are read at subscription, not when the stream is built, so the
    // request uses what the store holds then.
    auto tokens = Rx::Observable<PlatformTokens>::Defer([self] {
        const std::int64_t userId = self->credentialsService_->UserId();
        const std::string refreshToken = self->credentialsService_->GetRefreshToken();
        // A client of its own: no proxies, no log, no cookie and no user agent.
        auto request = Web::Client::ReactiveWebClient::Create()->Post(self->platform_.NegotiateToken(userId));
        request->PutHeaders("Authorization", std::string(kBearer) + refreshToken);
        return request->Send().Select([self](const HttpWebResponse& answer) {
            // Parsed before either setter runs: an answer that lacks a token throws here and
            // leaves both old tokens stored.
            const auto renewed = PlatformTokens::FromJson(answer.Body());
            self->credentialsService_->SetJwtToken(renewed.token);
            self->credentialsService_->SetRefreshToken(renewed.refreshToken);
            return renewed;
        });
    });
    // Over however it ends, so that the next expiry renews anew.
    std::weak_ptr<TallorinWebClientResponseProxy> weak = self;
    // Finally stands before Share so that it runs once, when the one tokens request ends, and not
    // for each waiting request.
    renewal_ = tokens
                   .Finally([weak, id] {
                       auto proxy = weak.lock();
                       // If renewal 1 ends after renewal 2 was started, its id 1 no longer equals
                       // the counter 2 and the newer stream stays in place.
                       if (proxy && proxy->renewals_ == id) proxy->renewal_ = {};
                   })
                   .Share();
    return *renewal_;
}

Response TallorinWebClientResponseProxy::SendAgain(const RequestPtr& request, const std::string& token) {
    auto again = request->PutHeaders("Authorization", std::string(kBearer) + token);
    // The body is taken from the request itself, so the second send repeats the same payload under
    // the new bearer.
    return again->SendJson(request->GetBody());
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
