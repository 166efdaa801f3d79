/*
 * Requests a board and turns the response into a playable one in a single chain: rewrite the body,
 * parse it, then build the grid with the scores of the same language that was requested.
 */
#include "Game/Infrastructure/HttpBoardService.h"

#include "Foundation/Web/HttpErrorMapping.h"
#include "Game/Domain/BoardBuilder.h"
#include "Game/Domain/BoardData.h"
#include "Game/Domain/LanguageDistributions.h"

namespace Korvane::Tallorin::Game::Infrastructure {

namespace {
// Tiles per side: 4 x 4 gives 16 tiles, which is also the longest word that Word accepts.
constexpr int kBoardSize = 4;
}

HttpBoardService::HttpBoardService(std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient,
                                   Services::Infrastructure::Ixtal ixtal)
    : webClient_(std::move(webClient)), ixtal_(std::move(ixtal)) {}

Rx::Observable<Domain::Dtos::Board> HttpBoardService::GetBoard(const std::string& language) {
    // The request argument is computed once, at the call. The lambda copies the language because
    // it runs when a response arrives, when the caller's string may be gone.
    return webClient_->Get(ixtal_.FetchBoard(language))
        .Select([language](const Web::Client::HttpWebResponse& response) {
            // The escaped characters are replaced in the raw text, before any JSON reading.
            auto rewritten = Generic::Http::HttpWebResponseExtensions::TransformBody(
                response,
                [](const std::string& body) { return Domain::LanguageDistributions::ReplaceSpecialCharacters(body); });
            auto data = Domain::BoardData::FromJson(rewritten.Body());
            return Domain::BoardBuilder::CreateBoard(data, Domain::LanguageDistributions::GetForLanguage(language),
                                                     kBoardSize);
        });
}

}  // namespace Korvane::Tallorin::Game::Infrastructure
