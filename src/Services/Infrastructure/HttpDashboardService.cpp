/*
 * Fetches the player's matches and profile and posts the two Facebook display settings, all
 * through the authenticated client at endpoints built by Monolith. Each request passes through
 * Mapped, which logs and translates HTTP errors, before its answer is converted. Conversion comes
 * after that step, so a failure while reading an answer is neither logged there nor wrapped in the
 * operation's error.
 */
#include "Services/Infrastructure/HttpDashboardService.h"

#include "Foundation/Json/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Services/Infrastructure/Dtos/MatchBodies.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Services::Dtos::MatchFetched;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

// Every HTTP error is logged, then 401 becomes UnauthorizedError and any other the operation's error around it,
// raised at the caller's place under the caller's member name.
template <class Error, class T>
Rx::Observable<T> Mapped(const Rx::Observable<T>& answers, const char* member,
                         SourceLocation where = SourceLocation::current()) {
    // The default argument is evaluated where Mapped is called, so the site points into the
    // service method. It is built now and captured by value because the handler runs only once a
    // request fails.
    const CallSite site = CallSite::Of(member, where);
    // Logging sits inside the mapping so that it sees the original HTTP error, a 401 included,
    // before it is replaced.
    return Mapping::HandleHttpErrors(Mapping::LogHttpError(answers), [site](const HttpWebResponseError& error) {
        return Error(std::make_exception_ptr(error), site);
    });
}

std::string FlagText(bool flag) {
    return flag ? "true" : "false";
}

// Tells an answer without a list, which is an error, from one with an empty list, which gives an
// empty vector.
std::vector<MatchFetched> ReadMatches(const HttpWebResponse& response, const MatchReader& reader) {
    const auto object = AnswerReading::ParseObject(response.Body());
    bool hasList = false;
    for (auto member = object.begin(); member != object.end() && !hasList; ++member) {
        hasList = AnswerReading::SameName(member.key(), "list");
    }
    // Checked on the raw object, before the conversion to MatchesData, so that a missing member is
    // reported by name.
    if (!hasList) throw Json::Errors::ObjectNotFoundException("list");
    std::vector<MatchFetched> matches;
    for (const auto& data : Dtos::MatchesData::FromNode(object).list) {
        // Entries with id 0 are dropped and the rest keep their order: ids 7, 0, 9 give the
        // matches 7 and 9.
        if (data.id != 0) matches.push_back(reader.Match(data));
    }
    return matches;
}

}  // namespace

// The reader must not be null: it is dereferenced only when a matches answer arrives, so a missing
// one would not show here.
HttpDashboardService::HttpDashboardService(std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient,
                                           Monolith monolith, std::shared_ptr<const MatchReader> reader)
    : authenticatedWebClient_(std::move(authenticatedWebClient)),
      monolith_(std::move(monolith)),
      reader_(std::move(reader)) {}

Rx::Observable<std::vector<MatchFetched>> HttpDashboardService::FetchMatches(std::int64_t player) {
    // The lambda shares ownership of the reader, so the answer can still be read after the service
    // is destroyed.
    return Mapped<FetchMatchesError>(authenticatedWebClient_->Get(monolith_.GetMatchesEndpoint(player)), "FetchMatches")
        .Select([reader = reader_](const HttpWebResponse& response) { return ReadMatches(response, *reader); });
}

Rx::Observable<Services::Dtos::LegacyProfile> HttpDashboardService::FetchSelfProfile(std::int64_t player) {
    return Mapped<FetchProfileError>(authenticatedWebClient_->Get(monolith_.GetProfileEndpoint(player)),
                                     "FetchSelfProfile")
        .Select([](const HttpWebResponse& response) { return Services::Dtos::LegacyProfile::ToProfile(response); });
}

Rx::Observable<Rx::Unit> HttpDashboardService::SetFacebookName(std::int64_t userId, bool show) {
    // The flag travels as the text "true" or "false". Both display settings post to the same
    // endpoint, so the body type alone tells which one changes.
    const auto body = Extensions::ToJson(Dtos::FacebookNameDisplayBody{FlagText(show)});
    return Mapped<ToggleFacebookNameError>(
               authenticatedWebClient_->Post(monolith_.ToggleFacebookSettings(userId), body).AsUnit(),
               "SetFacebookName");
}

Rx::Observable<Rx::Unit> HttpDashboardService::SetFacebookPicture(std::int64_t userId, bool show) {
    const auto body = Extensions::ToJson(Dtos::FacebookPictureDisplayBody{FlagText(show)});
    // The answer is reduced to a unit before the mapping, so its content is ignored and only an
    // error reaches the caller as more than completion.
    return Mapped<ToggleFacebookAvatarError>(
        authenticatedWebClient_->Post(monolith_.ToggleFacebookSettings(userId), body).AsUnit(), "SetFacebookPicture");
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
