/*
 * Creates, fetches, ends and deletes matches through authenticated requests and leaves the reading
 * of matches and rounds to the match reader. A full match takes two stages, first the match and
 * then its available rounds in parallel. Resigning and rejecting share one post that differs in
 * turn type and URL. Error handling depends on the call: some HTTP errors become match errors,
 * some are recognised by status plus body text, and those of single rounds and deletions pass as
 * they come. The pipelines capture copies of what they need, so they do not refer back to this
 * object while they run.
 */
#include "Services/Infrastructure/HttpMatchService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Infrastructure/Dtos/MatchBodies.h"
#include "Services/ServiceErrors.h"

namespace Korvane::Tallorin::Services::Infrastructure {

namespace {

using Generic::Http::HttpWebResponseError;
using Services::Dtos::MatchFetched;
using Services::Dtos::RoundFetched;
using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace Mapping = Generic::Http::HttpExtension;

// Sent as the turn_type of the end-turn body. EndTurn receives the URL separately, so its callers
// must pair the right two.
constexpr std::string_view Resignation = "RESIGN";
constexpr std::string_view Rejection = "REJECT";

Rx::Observable<RoundFetched> RoundRequest(AuthenticatedWebClient& client, const std::string& url,
                                          const std::shared_ptr<const MatchReader>& reader, std::int32_t round) {
    // The round number is carried along because the reader has to be told which round the answer
    // belongs to. HTTP errors are not mapped here.
    return client.Get(url).Select(
        [reader, round](const HttpWebResponse& response) { return reader->Round(response, round); });
}

// Both must hold: the status is equal and the text occurs somewhere in the body, in the same case.
// A 500 whose body wraps the text in JSON matches; the same body under 404 does not.
bool IsHttpErrorWith(const HttpWebResponseError& error, std::int32_t status, std::string_view text) {
    return error.StatusCode() == status && error.Body().find(text) != std::string::npos;
}

}  // namespace

HttpMatchService::HttpMatchService(std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient, Matches matches,
                                   std::shared_ptr<const MatchReader> reader)
    : authenticatedWebClient_(std::move(authenticatedWebClient)),
      matches_(std::move(matches)),
      reader_(std::move(reader)) {}

Rx::Observable<MatchFetched> HttpMatchService::CreateMatchWithOpponent(const std::string& language,
                                                                       std::int64_t opponent) {
    const Dtos::MatchWithOpponentBody body{.language = language, .opponent = {.id = opponent}};
    // HandleHttpErrors keeps 401 apart as UnauthorizedError; the handler below covers the other
    // statuses.
    auto answers = Mapping::HandleHttpErrors(
        authenticatedWebClient_->Post(matches_.CreateGameWithOpponent(), Extensions::ToJson(body)),
        [site = CallSite::Of("CreateMatchWithOpponent")](const HttpWebResponseError&) {
            return MatchNotFoundError(site);
        });
    return answers.Select([reader = reader_](const HttpWebResponse& response) { return reader->Match(response); });
}

Rx::Observable<RoundFetched> HttpMatchService::FetchRound(std::int64_t match, std::int32_t round) {
    return RoundRequest(*authenticatedWebClient_, matches_.FetchRound(match, round), reader_, round);
}

// Every played round is asked for at once and the match is delivered with all of them, in round order. A round
// request that ends without an answer ends the whole fetch without a value, as a match missing a round would
// show the wrong round's words.
Rx::Observable<MatchFetched> HttpMatchService::FetchFullMatch(std::int64_t matchId) {
    auto match = Mapping::HandleHttpErrors(authenticatedWebClient_->Get(matches_.FetchMatch(matchId)),
                                           [site = CallSite::Of("FetchFullMatch")](const HttpWebResponseError&) {
                                               return RandomGamesDoNotExists(site);
                                           })
                     .Select([reader = reader_](const HttpWebResponse& response) { return reader->Match(response); });
    return match.SelectMany([client = authenticatedWebClient_, matches = matches_,
                             reader = reader_](const MatchFetched& fetched) {
        const auto available = fetched.AvailableRounds();
        // With no available round there is no second stage, and the match is delivered as first
        // read.
        if (available.empty()) return Rx::Observable<MatchFetched>::Return(fetched);
        std::vector<Rx::Observable<RoundFetched>> rounds;
        rounds.reserve(available.size());
        for (std::int32_t round : available) {
            rounds.push_back(RoundRequest(*client, matches.FetchRound(fetched.Id(), round), reader, round));
        }
        // ToVector waits until the requests have all completed, and Merge yields rounds as their
        // answers arrive, so gathered need not follow the order of available. A failed round
        // request fails the whole fetch.
        return Rx::Observable<RoundFetched>::Merge(std::move(rounds))
            .ToVector()
            .SelectMany([fetched, expected = available.size()](const std::vector<RoundFetched>& gathered) {
                // With rounds 1, 2 and 3 available and one request ending empty, gathered holds 2
                // against an expected 3 and the match is withheld.
                if (gathered.size() != expected) return Rx::Observable<MatchFetched>::Empty();
                return Rx::Observable<MatchFetched>::Return(fetched.WithRounds(gathered));
            });
    });
}

Rx::Observable<Rx::Unit> HttpMatchService::DeleteFinishedGames() {
    return authenticatedWebClient_->Delete(matches_.DeleteFinishedMatches()).AsUnit();
}

Rx::Observable<Rx::Unit> HttpMatchService::Resign(std::int64_t match, std::int32_t round) {
    return EndTurn(Resignation, matches_.Resign(round), match);
}

Rx::Observable<Rx::Unit> HttpMatchService::Reject(std::int64_t match, std::int32_t round) {
    return EndTurn(Rejection, matches_.Reject(round), match);
}

// A match that already ended has nothing left to resign or reject: that answer counts as done.
Rx::Observable<Rx::Unit> HttpMatchService::EndTurn(std::string_view turnType, const std::string& url,
                                                   std::int64_t match) {
    // The match travels in the body as text, 42 as "42", while the round is part of the URL.
    const Dtos::EndTurnBody body{.turn_type = std::string(turnType), .match_id = std::to_string(match)};
    return Extensions::CatchHttpError(
        authenticatedWebClient_->Post(url, Extensions::ToJson(body)).AsUnit(),
        [](const HttpWebResponseError& error) {
            if (IsHttpErrorWith(error, 500, GameAlreadyResignedMessage)) return Rx::Observable<Rx::Unit>::Return(Rx::unit);
            // Other HTTP errors are thrown again unmapped, a 500 with a different body included.
            return Rx::Observable<Rx::Unit>::Throw(std::make_exception_ptr(error));
        });
}

// Three layers work from the inside out: retry, recognise a missing match, map the rest. A 500
// followed by a good answer delivers the match. After two failures the second alone decides: a 500
// with the known text gives MatchNotFoundError, a 409 gives MultipleRandomMatches.
Rx::Observable<MatchFetched> HttpMatchService::CreateMatchWithRandomOpponent(const std::string& language) {
    const auto request = authenticatedWebClient_->Post(
        matches_.FindMatch(), Extensions::ToJson(Dtos::MatchWithRandomOpponentBody{.language = language}));
    // One more sending, at once, after an HTTP error of any status.
    const auto retried =
        Extensions::CatchHttpError(request, [request](const HttpWebResponseError&) { return request; });
    const auto noMatchFound = Extensions::CatchHttpError(
        retried, [site = CallSite::Of("NoMatchFoundErrorHandler")](const HttpWebResponseError& error) {
            if (IsHttpErrorWith(error, 500, MatchNotFoundErrorMessage)) {
                return Rx::Observable<HttpWebResponse>::Throw(MatchNotFoundError(site));
            }
            // The HTTP error is passed on whole so that the outer mapping can still tell a 401
            // from the rest.
            return Rx::Observable<HttpWebResponse>::Throw(std::make_exception_ptr(error));
        });
    return Mapping::HandleHttpErrors(noMatchFound,
                                     [site = CallSite::Of("CreateMatchWithRandomOpponent")](
                                         const HttpWebResponseError&) { return MultipleRandomMatches(site); })
        .Select(
            [reader = reader_](const HttpWebResponse& response) { return reader->MatchWithRandomOpponent(response); });
}

Rx::Observable<Rx::Unit> HttpMatchService::DeleteGame(std::int64_t matchId) {
    return authenticatedWebClient_->Delete(matches_.DeleteMatch(matchId)).AsUnit();
}

}  // namespace Korvane::Tallorin::Services::Infrastructure
