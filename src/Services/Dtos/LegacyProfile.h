#pragma once

#include <cstdint>
#include <string>

#include "Foundation/Json/Serializer.h"
#include "Foundation/Web/HttpWebResponse.h"

namespace Korvane::Tallorin::Services::Dtos {

// A player's statistics as a profile answer gives them. Members are matched in any letter case; absent ones
// keep their defaults (0, or the empty text for absent texts).
struct Stats {
    std::int32_t best_game_points = 0;
    std::string best_game_language;
    std::int32_t top_play = 0;
    std::string top_play_language;
    std::int32_t top_words_count = 0;
    std::string top_words_count_language;
    std::string longest_word;
    std::string longest_word_language;
    std::int32_t games_won = 0;
    std::int32_t games_lost = 0;
    std::int32_t games_resign = 0;
    std::int32_t games_played = 0;

    // JSON null gives the empty statistics.
    static Stats FromJson(const Json::Node& node);
    friend bool operator==(const Stats&, const Stats&) = default;
};

// A profile answer, read by the same rules.
struct LegacyProfile {
    std::int32_t friends_count = 0;
    std::int64_t id = 0;
    std::string country;
    std::string username;
    std::string facebook_name;
    bool fb_show_name = false;
    bool fb_show_picture = false;
    std::int32_t my_wins = 0;        // matches the signed-in player won against this player
    std::int32_t opponent_wins = 0;  // matches this player won against the signed-in player
    std::string facebook_id;
    Dtos::Stats stats;

    static LegacyProfile FromJson(const Json::Node& node);
    // The answer's body read into a profile record; the JSON reader's error for a body of another shape.
    static LegacyProfile ToProfile(const Web::Client::HttpWebResponse& response);
    friend bool operator==(const LegacyProfile&, const LegacyProfile&) = default;
};

}  // namespace Korvane::Tallorin::Services::Dtos
