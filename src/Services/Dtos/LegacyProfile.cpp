/*
 * Turns the backend's profile answer into a LegacyProfile with its nested Stats. ToProfile parses
 * the response body into an object, and FromJson reads it through a table that pairs each JSON key
 * with a member.
 */
#include "Services/Dtos/LegacyProfile.h"

#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Services::Dtos {

using Infrastructure::AnswerReading::ReadRecord;
using Json::Field;

// The compiler checks the member pointers but not the key texts, so a mistyped key still builds. A
// new statistic needs both its member and a line here.
Stats Stats::FromJson(const Json::Node& node) {
    return ReadRecord<Stats>(
        node, "stats", Field("best_game_points", &Stats::best_game_points),
        Field("best_game_language", &Stats::best_game_language), Field("top_play", &Stats::top_play),
        Field("top_play_language", &Stats::top_play_language), Field("top_words_count", &Stats::top_words_count),
        Field("top_words_count_language", &Stats::top_words_count_language),
        Field("longest_word", &Stats::longest_word), Field("longest_word_language", &Stats::longest_word_language),
        Field("games_won", &Stats::games_won), Field("games_lost", &Stats::games_lost),
        Field("games_resign", &Stats::games_resign), Field("games_played", &Stats::games_played));
}

// The statistics sit in a nested object under the "stats" key rather than beside the profile's own
// fields.
LegacyProfile LegacyProfile::FromJson(const Json::Node& node) {
    return ReadRecord<LegacyProfile>(
        node, "profile", Field("friends_count", &LegacyProfile::friends_count), Field("id", &LegacyProfile::id),
        Field("country", &LegacyProfile::country), Field("username", &LegacyProfile::username),
        Field("facebook_name", &LegacyProfile::facebook_name), Field("fb_show_name", &LegacyProfile::fb_show_name),
        Field("fb_show_picture", &LegacyProfile::fb_show_picture), Field("my_wins", &LegacyProfile::my_wins),
        Field("opponent_wins", &LegacyProfile::opponent_wins), Field("facebook_id", &LegacyProfile::facebook_id),
        Field("stats", &LegacyProfile::stats));
}

// Uses only the body; the response's status is not looked at here.
LegacyProfile LegacyProfile::ToProfile(const Web::Client::HttpWebResponse& response) {
    return FromJson(Infrastructure::AnswerReading::ParseObject(response.Body()));
}

}  // namespace Korvane::Tallorin::Services::Dtos
