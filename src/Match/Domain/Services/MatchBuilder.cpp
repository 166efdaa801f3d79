/*
 * Builds a MatchFetched from a match answer, given either as JSON or as MatchData that is already
 * parsed. The response overloads parse the body and pass it to a JSON overload, which reads the
 * members one by one; the MatchData overload fills the same result from fields. Both take the
 * current round and the scores out of the turns overview and use the player number to tell whose
 * scores are whose. A match with a random opponent takes a shorter path without opponent or
 * scores.
 */
#include "Match/Domain/Services/MatchBuilder.h"

#include "Foundation/Utilities/StringExtensions.h"
#include "Game/Domain/BoardBuilder.h"
#include "Match/Domain/Services/GameStatus.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Match::Domain::Services::MatchBuilder {
namespace {

using namespace Tallorin::Services::Infrastructure::AnswerReading;
using Game::Domain::BoardBuilder::Split;
using Tallorin::Services::Dtos::User;
using Tallorin::Services::Infrastructure::Dtos::UserData;

UserData UserDataFromJson(const Json::Node& match, std::string_view member) {
    return UserData::FromJson(RequiredMember(match, member));
}

// A missing member counts as false; a present one is left to ParseBool.
bool OptionalBool(const Json::Node& match, std::string_view name) {
    const auto text = OptionalText(match, name);
    return text && ParseBool(*text, name);
}

// The date member, or for the last play date the creation when the backend gives none.
DateTime LastPlayed(const Maybe<std::string>& lastPlayDate, const Maybe<std::string>& created) {
    // A last play date that is present but empty does not fall back to the creation date:
    // ParseDate turns it into SmallestDate.
    return ParseDate(lastPlayDate ? lastPlayDate : created);
}

}  // namespace

MatchFetched Build(const Web::Client::HttpWebResponse& response) {
    return Match(response);
}

MatchFetched BuildWithRandomOpponent(const Web::Client::HttpWebResponse& response) {
    return MatchWithRandomOpponent(Parse(response.Body()));
}

MatchFetched Match(const Web::Client::HttpWebResponse& response) {
    return Match(Parse(response.Body()));
}

MatchFetched Match(const Json::JsonObject& json) {
    const Json::Node& match = json.GetJObject();
    const auto id = ParseInt64(RequiredText(match, "id"), "match id");
    const auto player = UserDataFromJson(match, "player1");
    // The member is read even when no opponent is assigned; an id of 0 then makes
    // HasOpponentAssigned false.
    const auto opponent = UserDataFromJson(match, "opponent");
    const auto overview = RequiredText(match, "turns_overview");
    const auto turn = ParseTurn(overview);
    const bool playersTurn = OptionalBool(match, "my_turn");
    const bool isWinner = ParseIsPlayerWinner(json);
    auto gameStatus = RequiredText(match, "game_status");
    auto language = RequiredText(match, "language");
    auto endedStatus = OptionalText(match, "ended_status").Or(std::string());
    auto endedReason = OptionalText(match, "ended_reason").Or(std::string());
    const auto created = OptionalText(match, "created");
    const auto expiration = ParseDate(OptionalText(match, "expiration_date"));
    const auto lastPlayed = LastPlayed(OptionalText(match, "last_play_date"), created);
    // Decides which side of each score pair is the player's; the opponent gets the other side
    // through !first.
    const bool first = IsFirstPlayer(RequiredText(match, "player_number"));
    return MatchFetched({.Id = id,
                         .GameStatus = std::move(gameStatus),
                         .PlayersTurn = playersTurn,
                         .Turn = turn,
                         .IsPlayerWinner = isWinner,
                         .PlayerScores = ParseScore(overview, first),
                         .OpponentScores = ParseScore(overview, !first),
                         .Language = std::move(language),
                         .CreateDate = ParseDate(created),
                         .ExpirationDate = expiration,
                         .LastPlayedDate = lastPlayed,
                         .HasOpponentAssigned = opponent.id != 0,
                         .EndedReason = std::move(endedReason),
                         .EndedStatus = std::move(endedStatus),
                         .Opponent = User::BuildFromUserData(opponent),
                         .Player = User::BuildFromUserData(player)});
}

// Does not read the opponent, the scores, the winner, the expiration or the ending, so an answer
// may lack those members.
MatchFetched MatchWithRandomOpponent(const Json::JsonObject& json) {
    const Json::Node& match = json.GetJObject();
    const auto id = ParseInt64(RequiredText(match, "id"), "match id");
    auto player = User::BuildFromUserData(UserDataFromJson(match, "player1"));
    auto gameStatus = RequiredText(match, "game_status");
    const bool playersTurn = OptionalBool(match, "my_turn");
    const auto turn = ParseTurn(RequiredText(match, "turns_overview"));
    auto language = RequiredText(match, "language");
    const auto created = OptionalText(match, "created");
    const auto lastPlayed = LastPlayed(OptionalText(match, "last_play_date"), created);
    return MatchFetched::WithRandomOpponent(id, std::move(player), std::move(gameStatus), playersTurn, turn,
                                            std::move(language), ParseDate(created), lastPlayed);
}

// A missing status, language or overview becomes empty text here, where the JSON overload asks for
// it with RequiredText. The player wins by the win flag or by the opponent's resignation.
MatchFetched Build(const MatchData& data) {
    const auto overview = data.turns_overview.Or(std::string());
    const bool first = data.player_number == 1;
    return MatchFetched({.Id = data.id,
                         .GameStatus = data.game_status.Or(std::string()),
                         .PlayersTurn = data.my_turn,
                         .Turn = ParseTurn(overview),
                         .IsPlayerWinner = data.win || HasOpponentResigned(data),
                         .PlayerScores = ParseScore(overview, first),
                         .OpponentScores = ParseScore(overview, !first),
                         .Language = data.language.Or(std::string()),
                         .CreateDate = ParseDate(data.created),
                         .ExpirationDate = ParseDate(data.expiration_date),
                         .LastPlayedDate = LastPlayed(data.last_play_date, data.created),
                         .HasOpponentAssigned = data.opponent.id != 0,
                         .EndedReason = data.ended_reason.Or(std::string()),
                         .EndedStatus = data.ended_status.Or(std::string()),
                         .Opponent = User::BuildFromUserData(data.opponent),
                         .Player = User::BuildFromUserData(data.player1)});
}

Json::JsonObject Parse(std::string_view text) {
    return Json::JsonObject::FromJson(text);
}

// The round is the text before the first ';': "3;A;10-20,5-7" gives 3. Without a ';' find returns
// npos, and the whole text is parsed as the number.
std::int32_t ParseTurn(std::string_view overview) {
    return ParseInt32(overview.substr(0, overview.find(';')), "current round of the turns overview");
}

// The scores follow the last ';': "3;A;10-20,5-7" gives "10-20,5-7". Without a ';' the whole text
// is returned, and a text ending in ';' gives an empty one.
std::string ParseRoundScores(std::string_view overview) {
    const auto last = overview.rfind(';');
    return std::string(last == std::string_view::npos ? overview : overview.substr(last + 1));
}

// Each round holds the first player's score, a dash and the second player's. "10-20,5-7" gives
// "10" and "5" for the first player, "20" and "7" for the second. The scores stay text, so an
// empty side, as in "10-", is kept as an empty entry and the positions still match the rounds.
std::vector<std::string> ParseScore(std::string_view overview, bool isFirstPlayer) {
    std::vector<std::string> scores;
    for (const auto& round : Split(ParseRoundScores(overview), ',')) {
        // The first player's score ends at the first dash and the second player's starts after the
        // last, so anything between two dashes belongs to neither. A round without a dash goes
        // whole to whichever side is asked for.
        const auto dash = isFirstPlayer ? round.find('-') : round.rfind('-');
        if (dash == std::string::npos) {
            scores.push_back(round);
        } else {
            scores.push_back(isFirstPlayer ? round.substr(0, dash) : round.substr(dash + 1));
        }
    }
    return scores;
}

// Compares the exact text, so whatever differs from "1" counts as the second player.
bool IsFirstPlayer(std::string_view playerNumber) {
    return playerNumber == "1";
}

DateTime ParseDate(const Maybe<std::string>& text) {
    // A missing or empty date skips the parser and gives SmallestDate.
    if (!text || text->empty()) return SmallestDate;
    return Generic::StringExtensions::ParseExpirationDate(*text);
}

// An explicit "win" decides alone, even when it is false. Without it, the player wins if somebody
// else ended the match: player 1 wins when ended_player_number is 2 and loses when it is 1. With
// neither member the result is false.
bool ParseIsPlayerWinner(const Json::JsonObject& json) {
    const Json::Node& match = json.GetJObject();
    if (const auto win = OptionalText(match, "win")) return ParseBool(*win, "win");
    if (const auto ender = OptionalText(match, "ended_player_number")) {
        return ParseInt32(*ender, "ended_player_number") !=
               ParseInt32(RequiredText(match, "player_number"), "player_number");
    }
    return false;
}

// A missing reason counts as not resigned.
bool IsMatchResigned(const Maybe<std::string>& endedReason) {
    return endedReason && *endedReason == GameStatus::Resigned;
}

// Both conditions are needed: for player 1, an ending by player 2 counts with the reason
// "RESIGNED" but not with another reason, and the player's own resignation gives false.
bool HasOpponentResigned(const MatchData& data) {
    return data.player_number != data.ended_player_number && IsMatchResigned(data.ended_reason);
}

}  // namespace Korvane::Tallorin::Match::Domain::Services::MatchBuilder
