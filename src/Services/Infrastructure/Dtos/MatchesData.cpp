/*
 * Reads the match list answer into typed records. Text is parsed to a JSON object first and then
 * handed to the node reader, so both entry points share one mapping of the list.
 */
#include "Services/Infrastructure/Dtos/MatchesData.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

using AnswerReading::ReadRecord;
using Json::Field;

// Each Field ties a JSON name to the member that receives its value; a new member of MatchData
// stays at its default until it is listed here.
MatchData MatchData::FromJson(const Json::Node& node) {
    return ReadRecord<MatchData>(
        node, "match", Field("id", &MatchData::id), Field("player1", &MatchData::player1),
        Field("opponent", &MatchData::opponent), Field("game_status", &MatchData::game_status),
        Field("my_turn", &MatchData::my_turn), Field("turns_overview", &MatchData::turns_overview),
        Field("player_number", &MatchData::player_number), Field("win", &MatchData::win),
        Field("language", &MatchData::language), Field("expiration_date", &MatchData::expiration_date),
        Field("created", &MatchData::created), Field("last_play_date", &MatchData::last_play_date),
        Field("ended_reason", &MatchData::ended_reason), Field("ended_status", &MatchData::ended_status),
        Field("ended_player_number", &MatchData::ended_player_number));
}

MatchesData MatchesData::FromJson(std::string_view text) {
    return FromNode(AnswerReading::ParseObject(text));
}

// Separate from FromJson so that a caller already holding a parsed object need not parse again.
MatchesData MatchesData::FromNode(const Json::Node& object) {
    return ReadRecord<MatchesData>(object, "match list", Field("list", &MatchesData::list));
}

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
