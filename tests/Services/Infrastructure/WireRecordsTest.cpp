/*
 * Checks how JSON bodies become profile and match-list records and how device registrations are
 * written as JSON. The profile tests read a body with ProfileOf and often build a Profile from the
 * record, so they cover both the reading and the copying. Two errors are told apart:
 * JsonReaderException when the body is not a JSON object at all, JsonSerializationException when a
 * value inside it does not fit. Written bodies are compared as exact text, which pins names, order
 * and nulls.
 */
#include <gtest/gtest.h>

#include <string>

#include "Foundation/Json/Errors.h"
#include "Foundation/Web/HttpErrorMapping.h"
#include "Services/Dtos/LegacyProfile.h"
#include "Services/Dtos/Profile.h"
#include "Services/Infrastructure/Dtos/MatchesData.h"
#include "Services/Infrastructure/Dtos/RegisterDeviceRequest.h"

namespace Korvane::Tallorin::Services {
namespace {

using Dtos::LegacyProfile;
using Dtos::Profile;
using Infrastructure::Dtos::MatchesData;
using Web::Client::HttpWebResponse;

LegacyProfile ProfileOf(const std::string& body) {
    return LegacyProfile::ToProfile(HttpWebResponse(200, body));
}

TEST(WireRecordsTest, ProfileMembersAreMatchedInAnyCase) {
    // Member names mix upper and lower case at both levels, and the unknown member with an array
    // must be skipped without an error.
    const auto profile = ProfileOf(R"({"ID": 7, "My_Wins": 3, "opponent_wins": 2, "USERNAME": "ann", "Country": "ES",
        "facebook_name": "Ann F", "FB_SHOW_NAME": true, "fb_show_picture": "true", "friends_count": 4,
        "facebook_id": "1015", "unknown": [1, 2], "Stats": {"BEST_GAME_POINTS": 310, "best_game_language": "es",
        "top_play": 88, "Top_Play_Language": "en", "top_words_count": 25, "top_words_count_language": "es",
        "longest_word": "MURCIELAGO", "longest_word_language": "es", "games_won": 10, "games_lost": 4,
        "games_resign": 1, "games_played": 15}})");
    // The picture bytes and the badges are passed in separately; they do not come from the body.
    const Profile screen(profile, {1, 2, 3}, {"StoryPirateBronze"});
    EXPECT_EQ(screen.Id, 7);
    EXPECT_EQ(screen.Wins, 3);
    EXPECT_EQ(screen.OpponentWins, 2);
    EXPECT_EQ(screen.Username, "ann");
    EXPECT_EQ(screen.Country, "ES");
    EXPECT_EQ(screen.FacebookName, "Ann F");
    EXPECT_TRUE(screen.ShowFacebookName);
    EXPECT_TRUE(screen.ShowFacebookPicture);
    EXPECT_EQ(screen.FacebookLandscape, (Dtos::Bytes{1, 2, 3}));
    EXPECT_EQ(screen.Badges, std::vector<std::string>{"StoryPirateBronze"});
    EXPECT_EQ(screen.BestGamePoints, 310);
    EXPECT_EQ(screen.BestGameLanguage, "es");
    EXPECT_EQ(screen.TopPlay, 88);
    EXPECT_EQ(screen.TopPlayLanguage, "en");
    EXPECT_EQ(screen.TopWordsCount, 25);
    EXPECT_EQ(screen.TopWordsCountLanguage, "es");
    EXPECT_EQ(screen.LongestWord, "MURCIELAGO");
    EXPECT_EQ(screen.LongestWordLanguage, "es");
    EXPECT_EQ(screen.GamesWon, 10);
    EXPECT_EQ(screen.GamesLost, 4);
    EXPECT_EQ(screen.GamesResign, 1);
    EXPECT_EQ(screen.GamesPlayed, 15);
    // Checked on the record that was read, not on the Profile built from it.
    EXPECT_EQ(profile.friends_count, 4);
    EXPECT_EQ(profile.facebook_id, "1015");
}

TEST(WireRecordsTest, ProfileIdsAreSixtyFourBits) {
    // This is 2 to the power 53 plus 1, the first whole number a double cannot hold; a detour
    // through one would give 9007199254740992.
    EXPECT_EQ(ProfileOf(R"({"id": 9007199254740993})").id, 9007199254740993);
    EXPECT_EQ(ProfileOf(R"({"id": "-42"})").id, -42);
    // This is 2 to the power 32 plus 2; if the copy into Profile cut it to 32 bits, the id would
    // be 2.
    EXPECT_EQ(Profile(ProfileOf(R"({"id": 4294967298})"), {}, {}).Id, 4294967298);
}

TEST(WireRecordsTest, AProfileWithoutStatisticsShowsZeroStatistics) {
    // Absent, null and empty statistics must all give the same zeros and empty texts.
    for (const char* body : {R"({"id": 7})", R"({"id": 7, "stats": null})", R"({"id": 7, "stats": {}})"}) {
        SCOPED_TRACE(body);
        const Profile screen(ProfileOf(body), {}, {});
        EXPECT_EQ(screen.Id, 7);
        EXPECT_EQ(screen.BestGamePoints, 0);
        EXPECT_EQ(screen.GamesPlayed, 0);
        EXPECT_EQ(screen.LongestWord, "");
        EXPECT_EQ(screen.BestGameLanguage, "");
    }
}

TEST(WireRecordsTest, AnswersOfAnotherShapeFailWithTheReadersError) {
    // Text that is not JSON, an array at the top and an empty body fail before a member is looked
    // at.
    EXPECT_THROW(ProfileOf("<html>"), Json::JsonReaderException);
    EXPECT_THROW(ProfileOf("[]"), Json::JsonReaderException);
    EXPECT_THROW(ProfileOf(""), Json::JsonReaderException);
    // Each body has one value that does not fit its member. The win count 4294967296 is 2 to the
    // power 32 and is refused, whereas ids of that size are accepted.
    for (const char* body :
         {R"({"id": "seven"})", R"({"id": 1.5})", R"({"id": null})", R"({"my_wins": 4294967296})", R"({"stats": []})",
          R"({"stats": {"games_won": true}})", R"({"username": {}})", R"({"fb_show_name": "maybe"})"}) {
        SCOPED_TRACE(body);
        EXPECT_THROW(ProfileOf(body), Json::JsonSerializationException);
    }
}

TEST(WireRecordsTest, ValuesConvertAsTheJsonReaderConvertsThem) {
    // Values of another type convert where the meaning is clear: 7.0 is the whole number 7,
    // although 1.5 is refused, 1 is true, and 42 becomes the text "42". The boolean false read as
    // a text gets a capital, "False". UserBuilder is stricter with its flags and refuses the
    // number 1.
    const auto profile = ProfileOf(R"({"id": 7.0, "fb_show_name": 1, "fb_show_picture": "FALSE", "username": 42,
        "country": null, "facebook_name": false})");
    EXPECT_EQ(profile.id, 7);
    EXPECT_TRUE(profile.fb_show_name);
    EXPECT_FALSE(profile.fb_show_picture);
    EXPECT_EQ(profile.username, "42");
    EXPECT_EQ(profile.country, "");
    EXPECT_EQ(profile.facebook_name, "False");
    EXPECT_EQ(ProfileOf(R"({"id": 1, "ID": 2})").id, 2) << "the later of two spellings wins";
}

TEST(WireRecordsTest, MatchListRecordsKeepTheirDefaultsAndTellAbsentFromEmpty) {
    // The first record mixes the case of names, sends numbers and a boolean as texts and carries
    // an unknown object; the second has only an id, to show the defaults.
    const auto data = MatchesData::FromJson(R"({"LIST": [
        {"Id": 5, "Player1": {"ID": 31, "Username": "ann", "FB_show_name": true}, "opponent": {"id": "0"},
         "game_status": "ENDED", "MY_TURN": "true", "turns_overview": "3;1-2,3-4,5-6", "player_number": "2",
         "win": false, "language": "es", "created": "01/31/2020 13:45:10", "last_play_date": "",
         "ended_reason": "RESIGNED", "ended_player_number": 1, "extra": {"a": 1}},
        {"id": 6}]})");
    ASSERT_EQ(data.list.size(), 2u);
    const auto& first = data.list[0];
    EXPECT_EQ(first.id, 5);
    EXPECT_EQ(first.player1.id, 31);
    EXPECT_EQ(first.player1.username, "ann");
    EXPECT_TRUE(first.player1.fb_show_name);
    EXPECT_EQ(first.opponent.id, 0);
    EXPECT_TRUE(first.my_turn);
    EXPECT_EQ(first.player_number, 2);
    EXPECT_EQ(first.ended_player_number, 1);
    // An empty text that was sent is present and empty, whereas the two members checked next were
    // never sent and are absent.
    EXPECT_EQ(first.last_play_date, Maybe<std::string>(std::string()));
    EXPECT_TRUE(first.expiration_date.IsAbsent());
    EXPECT_TRUE(first.ended_status.IsAbsent());

    // Objects that were not sent are still there with default members, so the player's id is 0.
    const auto& bare = data.list[1];
    EXPECT_EQ(bare.id, 6);
    EXPECT_EQ(bare.player1.id, 0);
    EXPECT_FALSE(bare.my_turn);
    EXPECT_TRUE(bare.game_status.IsAbsent() && bare.created.IsAbsent() && bare.last_play_date.IsAbsent());

    // A missing list and a null list both read as an empty one, but a value of the wrong type is
    // an error, whether it is the list, an element or a player.
    EXPECT_TRUE(MatchesData::FromJson("{}").list.empty());
    EXPECT_TRUE(MatchesData::FromJson(R"({"list": null})").list.empty());
    EXPECT_THROW(MatchesData::FromJson(R"({"list": {}})"), Json::JsonSerializationException);
    EXPECT_THROW(MatchesData::FromJson(R"({"list": [3]})"), Json::JsonSerializationException);
    EXPECT_THROW(MatchesData::FromJson(R"({"list": [{"player1": "ann"}]})"), Json::JsonSerializationException);
    EXPECT_THROW(MatchesData::FromJson("[]"), Json::JsonReaderException);
}

TEST(WireRecordsTest, DeviceRegistrationBodiesKeepTheirNamesAndOrder) {
    using namespace Infrastructure::Dtos;
    namespace Http = Generic::Http::ReactiveHttpExtensions;
    // The device is not set here, so "ANDROID" is the record's default. The unset notification id
    // is written as null and not left out.
    EXPECT_EQ(Http::ToJson(RegisterDeviceRequest{.email = std::string("a@x"), .installationId = std::string("i-1")}),
              R"({"email":"a@x","device":"ANDROID","installationId":"i-1","notificationId":null})");
    // The legacy form has its own names and order. An empty notification id stays an empty text,
    // while the account type, which is not set, is written as null.
    EXPECT_EQ(Http::ToJson(
                  RegisterDeviceRequestLegacy{.InstallationId = std::string("i-1"), .NotificationId = std::string("")}),
              R"({"CourierServiceType":"GCM","Device":"ANDROID","InstallationId":"i-1","NotificationId":"",)"
              R"("AccountType":null})");
}

}  // namespace
}  // namespace Korvane::Tallorin::Services
