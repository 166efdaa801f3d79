/*
 * Answers match operations over HTTP and remembers one chosen match in memory. The requests return
 * observables and do not touch that selection; SelectMatch replaces it and MatchSelected reads it
 * back. EndTurn is the shared route behind Resign and Reject, and the public message constants are
 * the texts by which particular failures are recognised.
 */
#pragma once

#include <memory>
#include <string_view>

#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/MatchReader.h"
#include "Services/Infrastructure/Matches.h"
#include "Services/MatchService.h"

namespace Korvane::Tallorin::Services::Infrastructure {

// The match calls through the authenticated client, on the matches service; answers are read by the match
// feature's parsers (the reader the registry hands in).
class HttpMatchService final : public MatchService {
public:
    // The answer bodies that the error handlers look for.
    static constexpr std::string_view GameAlreadyResignedMessage = "The game is already finished";
    // Looked for inside the body of a 500 answer, once the request for a random match has failed
    // twice.
    static constexpr std::string_view MatchNotFoundErrorMessage = "Random game does not exist";

    HttpMatchService(std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient, Matches matches,
                     std::shared_ptr<const MatchReader> reader);

    Rx::Observable<Services::Dtos::MatchFetched> CreateMatchWithOpponent(const std::string& language,
                                                               std::int64_t opponent) override;
    Rx::Observable<Services::Dtos::RoundFetched> FetchRound(std::int64_t match, std::int32_t round) override;
    // Completes without a value when a round request ends without one, so a caller must allow for
    // no match.
    Rx::Observable<Services::Dtos::MatchFetched> FetchFullMatch(std::int64_t matchId) override;
    Rx::Observable<Rx::Unit> DeleteFinishedGames() override;
    Rx::Observable<Rx::Unit> Resign(std::int64_t match, std::int32_t round) override;
    Rx::Observable<Rx::Unit> Reject(std::int64_t match, std::int32_t round) override;
    Rx::Observable<Services::Dtos::MatchFetched> CreateMatchWithRandomOpponent(const std::string& language) override;
    Rx::Observable<Rx::Unit> DeleteGame(std::int64_t matchId) override;
    void SelectMatch(const Services::Dtos::MatchFetched& match) override { selectedMatch_ = match; }
    // Empty until the first SelectMatch. The caller gets a copy, so changing it leaves the stored
    // match alone.
    Maybe<Services::Dtos::MatchFetched> MatchSelected() const override { return selectedMatch_; }

private:
    Rx::Observable<Rx::Unit> EndTurn(std::string_view turnType, const std::string& url, std::int64_t match);

    std::shared_ptr<AuthenticatedWebClient> authenticatedWebClient_;
    Matches matches_;
    std::shared_ptr<const MatchReader> reader_;
    Maybe<Services::Dtos::MatchFetched> selectedMatch_;
};

}  // namespace Korvane::Tallorin::Services::Infrastructure
