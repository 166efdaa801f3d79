#pragma once

#include <string>

#include "Game/Domain/Dtos/Board.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Stories::Services {

// Where the story mode gets the board of a quest round.
class BoardService {
public:
    virtual ~BoardService() = default;
    virtual Rx::Observable<Game::Domain::Dtos::Board> GetBoard(const std::string& language) = 0;
};

}  // namespace Korvane::Tallorin::Stories::Services
