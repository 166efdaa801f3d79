#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Json/Serializer.h"
#include "Platform/Maybe.h"
#include "Services/Infrastructure/Dtos/UserData.h"

namespace Korvane::Tallorin::Services::Infrastructure::Dtos {

// One match of the match list as the backend writes it. Members are matched in any letter case; absent ones
// keep their defaults (absent texts stay absent, which tells a missing date from an empty one).
struct MatchData {
    std::int64_t id = 0;
    UserData player1;
    UserData opponent;
    Maybe<std::string> game_status;
    bool my_turn = false;
    Maybe<std::string> turns_overview;
    std::int32_t player_number = 0;
    bool win = false;
    Maybe<std::string> language;
    Maybe<std::string> expiration_date;
    Maybe<std::string> created;
    Maybe<std::string> last_play_date;
    Maybe<std::string> ended_reason;
    Maybe<std::string> ended_status;
    std::int32_t ended_player_number = 0;

    static MatchData FromJson(const Json::Node& node);
};

// The match list answer: the member "list".
struct MatchesData {
    std::vector<MatchData> list;

    // JsonReaderException for text that is not a JSON object; JsonSerializationException for members of the
    // wrong kind.
    static MatchesData FromJson(std::string_view text);
    static MatchesData FromNode(const Json::Node& object);
};

}  // namespace Korvane::Tallorin::Services::Infrastructure::Dtos
