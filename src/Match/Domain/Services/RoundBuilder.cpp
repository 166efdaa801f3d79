/*
 * Turns a round's JSON body into the board's words and both sides' guesses and points. Build reads
 * the board, then each side through ReadTurn, which passes every word item to ToWordGuess. The
 * round number comes from the caller, not from the body.
 */
#include "Match/Domain/Services/RoundBuilder.h"

#include <string>
#include <vector>

#include "Game/Domain/BoardBuilder.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Match::Domain::Services::RoundBuilder {
namespace {

using namespace Tallorin::Services::Infrastructure::AnswerReading;
using Game::Domain::GuessSummary;
using Game::Domain::BoardBuilder::Split;
using Tallorin::Services::Infrastructure::AnswerFormatError;

struct Turn {
    std::vector<GuessSummary> Words;
    std::int32_t Points = 0;
};

// A side that has not played has no words and no points.
Turn ReadTurn(const Json::Node& round, std::string_view side) {
    Turn turn;
    const auto found = round.find(side);
    // An absent side and an explicit null read alike. Once a side is there, both "words" and
    // "points" are required.
    if (found == round.end() || found->is_null()) return turn;
    const auto& played = RequiredObject(round, side);
    for (const auto& item : Split(RequiredText(played, "words"), ',')) turn.Words.push_back(ToWordGuess(item));
    turn.Points = ParseInt32(RequiredText(played, "points"), "points");
    return turn;
}

// Both readers of an item go through this check, so indexes 0 and 2 exist. "tree:x:7" gives the
// word "tree" and the score 7; parts after the third are ignored.
std::vector<std::string> Parts(std::string_view item) {
    auto parts = Split(item, ':');
    if (parts.size() < 3)
        throw AnswerFormatError("The word item '" + std::string(item) + "' has fewer than three parts");
    return parts;
}

}  // namespace

Tallorin::Services::Dtos::RoundFetched Build(const Web::Client::HttpWebResponse& response, std::int32_t round) {
    const Json::Node body = ParseObject(response.Body());
    auto boardWords = Split(RequiredText(body, "board_words"), ',');
    auto player = ReadTurn(body, "my_turn");
    auto opponent = ReadTurn(body, "opponent_turn");
    return {round,         std::move(boardWords), std::move(player.Words), std::move(opponent.Words),
            player.Points, opponent.Points};
}

GuessSummary ToWordGuess(std::string_view item) {
    // Answered before Parts is reached, since an empty item has too few parts and would fail the
    // whole round.
    if (item.empty()) return GuessSummary(std::string(), 0);
    return GuessSummary(ToWord(item), ToScore(item));
}

std::string ToWord(std::string_view item) {
    return Parts(item)[0];
}

std::int32_t ToScore(std::string_view item) {
    return ParseInt32(Parts(item)[2], "word score");
}

}  // namespace Korvane::Tallorin::Match::Domain::Services::RoundBuilder
