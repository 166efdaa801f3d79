#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Json/JsonObject.h"
#include "Foundation/Web/HttpWebResponse.h"
#include "Platform/Clock/LocalClock.h"
#include "Platform/Maybe.h"
#include "Services/Dtos/MatchFetched.h"
#include "Services/Infrastructure/Dtos/MatchesData.h"

// Reads the backend's match JSON, and the match list's records, into matches. Members are read by their exact
// names as their text form, so numbers and booleans may come as JSON values or as strings. Nothing is caught: a
// member the reading needs that is missing or malformed fails the parse with the reader's typed error
// (ObjectNotFoundException, AnswerFormatError, DateFormatError, JsonReaderException, JsonSerializationException).
namespace Korvane::Tallorin::Match::Domain::Services::MatchBuilder {

using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Infrastructure::Dtos::MatchData;

// The full form: players, turn and scores oriented to the signed-in player, winner, status and dates.
MatchFetched Build(const Web::Client::HttpWebResponse& response);
MatchFetched Build(const MatchData& data);
// The short form of a match just opened against a random opponent.
MatchFetched BuildWithRandomOpponent(const Web::Client::HttpWebResponse& response);

MatchFetched Match(const Web::Client::HttpWebResponse& response);
MatchFetched Match(const Json::JsonObject& json);
MatchFetched MatchWithRandomOpponent(const Json::JsonObject& json);
Json::JsonObject Parse(std::string_view text);

// The turns overview: "<current round>;<p1>-<p2>,<p1>-<p2>,<p1>-<p2>", a score being decimal or "*".
std::int32_t ParseTurn(std::string_view overview);
std::string ParseRoundScores(std::string_view overview);
// One side's score per round: player 1's is the first part of a round, player 2's the last.
std::vector<std::string> ParseScore(std::string_view overview, bool isFirstPlayer);
bool IsFirstPlayer(std::string_view playerNumber);

// "MM/dd/yyyy HH:mm:ss" of the first two blank-separated parts, any zone after them ignored; absent or empty
// is the smallest date.
DateTime ParseDate(const Maybe<std::string>& text);

// The JSON form's winner: "win" when given, else whether "ended_player_number" differs from "player_number".
bool ParseIsPlayerWinner(const Json::JsonObject& json);
bool IsMatchResigned(const Maybe<std::string>& endedReason);
// The list record's opponent resigned: the ender is the other player and the reason is a resignation.
bool HasOpponentResigned(const MatchData& data);

}  // namespace Korvane::Tallorin::Match::Domain::Services::MatchBuilder
