#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Game/Domain/GuessSummary.h"

namespace Korvane::Tallorin::Services::Dtos {

// One played round of a match: the words each side found with their scores, the sides' totals and every valid
// word of the round's board.
struct RoundFetched {
    RoundFetched(std::int32_t roundNumber, std::vector<std::string> allWords,
                 std::vector<Game::Domain::GuessSummary> playerWords,
                 std::vector<Game::Domain::GuessSummary> opponentWords, std::int32_t playerScore,
                 std::int32_t opponentScore)
        : RoundNumber(roundNumber),
          PlayerWords(std::move(playerWords)),
          OpponentWords(std::move(opponentWords)),
          PlayerScore(playerScore),
          OpponentScore(opponentScore),
          AllWords(std::move(allWords)) {}

    std::int32_t RoundNumber = 1;  // 1 for the first round
    std::vector<Game::Domain::GuessSummary> PlayerWords;
    std::vector<Game::Domain::GuessSummary> OpponentWords;
    std::int32_t PlayerScore = 0;
    std::int32_t OpponentScore = 0;
    std::vector<std::string> AllWords;

    friend bool operator==(const RoundFetched&, const RoundFetched&) = default;
};

}  // namespace Korvane::Tallorin::Services::Dtos
