#pragma once

#include <memory>
#include <string>

#include "Services/Infrastructure/AuthenticatedWebClient.h"
#include "Services/Infrastructure/Ixtal.h"
#include "Stories/Services/BoardService.h"

namespace Korvane::Tallorin::Game::Infrastructure {

// Fetches the board of a language for the story mode's quests and builds it.
class HttpBoardService final : public Stories::Services::BoardService {
public:
    HttpBoardService(std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient,
                     Services::Infrastructure::Ixtal ixtal);
    // Cold: every subscription sends the request again. Errors reach the subscriber unchanged.
    Rx::Observable<Domain::Dtos::Board> GetBoard(const std::string& language) override;

private:
    std::shared_ptr<Services::Infrastructure::AuthenticatedWebClient> webClient_;
    Services::Infrastructure::Ixtal ixtal_;
};

}  // namespace Korvane::Tallorin::Game::Infrastructure
