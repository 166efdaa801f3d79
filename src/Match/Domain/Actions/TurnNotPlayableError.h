#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Error.h"

namespace Korvane::Tallorin::Match::Domain::Actions {

// A turn asked for a match whose current round is not the player's to play (the match ended, or the player has
// played the round and waits for the opponent): nothing would be accepted for it.
class TurnNotPlayableError final : public Korvane::Error {
public:
    TurnNotPlayableError(std::int64_t matchId, std::int32_t round)
        : Korvane::Error("match " + std::to_string(matchId) + " has no round " + std::to_string(round) +
                         " for the player to play") {}
    std::string_view TypeName() const override { return "TurnNotPlayableError"; }
};

}  // namespace Korvane::Tallorin::Match::Domain::Actions
