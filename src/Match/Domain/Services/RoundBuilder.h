#pragma once

#include <cstdint>
#include <string_view>

#include "Foundation/Web/HttpWebResponse.h"
#include "Game/Domain/GuessSummary.h"
#include "Services/Dtos/RoundFetched.h"

// Reads the backend's round JSON: the board's words ("board_words", comma-separated), and for each side that has
// played ("my_turn", "opponent_turn") its words and points. A word item is "word:<not read>:score"; an empty item
// is an empty word of score 0. Malformed input fails with the reader's typed error, as the match parser does.
namespace Korvane::Tallorin::Match::Domain::Services::RoundBuilder {

Tallorin::Services::Dtos::RoundFetched Build(const Web::Client::HttpWebResponse& response, std::int32_t round);

Game::Domain::GuessSummary ToWordGuess(std::string_view item);
std::string ToWord(std::string_view item);
std::int32_t ToScore(std::string_view item);

}  // namespace Korvane::Tallorin::Match::Domain::Services::RoundBuilder
