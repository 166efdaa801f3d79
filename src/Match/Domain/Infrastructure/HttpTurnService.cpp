/*
 * Posts played rounds and fetches round boards over HTTP for the signed-in player. Both calls wrap
 * their request in ForSignedInUser, which hands the user id to a lambda that builds the request
 * and returns its stream. A board answer passes through character replacement and then
 * TurnBuilder, while the answer to a played round is dropped. Play and GetLanguage take the board
 * language from one helper; FetchBoard uses the one its caller passes.
 */
#include "Match/Domain/Infrastructure/HttpTurnService.h"

#include "Foundation/Localization/EngineApplicationLanguage.h"
#include "Foundation/Utilities/Configuration.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Game/Domain/LanguageDistributions.h"
#include "Match/Domain/Services/Dtos/PlayTurnRequest.h"
#include "Match/Domain/Services/Dtos/TurnBuilder.h"
#include "Match/Domain/Services/Dtos/TurnTypes.h"
#include "Platform/Text/Ascii.h"
#include "Services/SignedInUser.h"

namespace Korvane::Tallorin::Match::Domain::Infrastructure {

using Web::Client::HttpWebResponse;
namespace Extensions = Generic::Http::ReactiveHttpExtensions;
namespace TurnBuilder = Services::Dtos::TurnBuilder;

namespace {

// The key's presence decides, so a stored value is used even when it is empty. The upper case
// applies to the device's language alone: a stored "en" stays "en", while "en" from the device
// becomes "EN".
std::string BoardLanguage(const Storage::Preferences& preferences) {
    if (preferences.HasKey(Configuration::BoardLanguageKey)) {
        return preferences.GetString(Configuration::BoardLanguageKey);
    }
    return Text::ToUpperAscii(Generic::EngineApplicationLanguage::GetBoardLanguage());
}

}  // namespace

HttpTurnService::HttpTurnService(
    std::shared_ptr<Tallorin::Services::Infrastructure::AuthenticatedWebClient> authenticatedWebClient,
    std::shared_ptr<Tallorin::Services::CredentialsService> credentialsService,
    std::shared_ptr<Tallorin::Services::AccountService> accountService,
    Tallorin::Services::Infrastructure::Monolith monolith, Tallorin::Services::Infrastructure::Matches matches,
    std::shared_ptr<Storage::Preferences> preferences)
    : authenticatedWebClient_(std::move(authenticatedWebClient)),
      credentialsService_(std::move(credentialsService)),
      accountService_(std::move(accountService)),
      monolith_(std::move(monolith)),
      matches_(std::move(matches)),
      preferences_(std::move(preferences)) {}

// The url is made when Play is called, and the words are copied into the lambda, so the caller's
// vector may change or go away before the request is sent.
Rx::Observable<Rx::Unit> HttpTurnService::Play(const std::vector<Game::Domain::GuessSummary>& words,
                                               std::int64_t matchId, std::int32_t score, std::int32_t round) {
    // The stream holds what it needs, not the service.
    return Tallorin::Services::ForSignedInUser(
        credentialsService_, [client = authenticatedWebClient_, account = accountService_, preferences = preferences_,
                              url = matches_.PlayTurn(round), words, matchId, score](std::int64_t userId) {
            // The language and the public matching setting are read inside the lambda, so they are
            // as current as the user id they are sent with.
            const Services::Dtos::PlayTurnRequest body{.user_id = std::to_string(userId),
                                                       .match_id = std::to_string(matchId),
                                                       .turn_type = std::string(Services::Dtos::TurnTypes::PLAY),
                                                       .points = score,
                                                       .words = TurnBuilder::SerializeWords(words),
                                                       .language = BoardLanguage(*preferences),
                                                       .publicMatching = account->IsAvailableForPublicMatching()};
            return client->Post(url, Extensions::ToJson(body)).AsUnit();
        });
}

Rx::Observable<Domain::Dtos::BoardFetchedPtr> HttpTurnService::FetchBoard(std::int64_t matchId, std::int32_t round,
                                                                          const std::string& language) {
    // The language picks the letter scores when the board is read; it is not part of the request.
    return Tallorin::Services::ForSignedInUser(
        credentialsService_,
        [client = authenticatedWebClient_, monolith = monolith_, matchId, round, language](std::int64_t userId) {
            return client->Get(monolith.RoundEndpoint(userId, matchId, round))
                .Select([language](const HttpWebResponse& response) {
                    // The replacement works on the raw body, before the JSON is parsed, so the
                    // language's letter table is matched against the replaced characters.
                    const auto replaced =
                        Generic::Http::HttpWebResponseExtensions::TransformBody(response, [](const std::string& body) {
                            return Game::Domain::LanguageDistributions::ReplaceSpecialCharacters(body);
                        });
                    // A malformed board or a language without a table throws here, inside Select,
                    // and so reaches the subscriber as an error of the stream.
                    return TurnBuilder::ParseRoundBoard(replaced.Body(), language);
                });
        });
}

// Uses the same helper as the language member of a played round, so both follow one rule.
std::string HttpTurnService::GetLanguage() const {
    return BoardLanguage(*preferences_);
}

}  // namespace Korvane::Tallorin::Match::Domain::Infrastructure
