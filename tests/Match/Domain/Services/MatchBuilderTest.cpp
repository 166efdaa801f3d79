/*
 * Feeds JSON answers and list records to the match builder and checks the match that comes out, or
 * the error raised when the input is malformed. Tests of a single answer mostly take their text
 * from MatchJson, which gives a complete match and lets a test override members, and parse it
 * through ParsedMatch. Records of a list go another way: MatchesData::FromJson makes the records
 * and an overload of Build reads them, under rules for winner and missing members that differ from
 * those of the single answer. The fixture installs an English translator around the tests, since a
 * match without an opponent is expected to show an English placeholder name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Foundation/Localization/TranslatorProvider.h"
#include "Foundation/Utilities/StringExtensions.h"
#include "Match/Domain/Services/BuilderMatchReader.h"
#include "Match/Domain/Services/MatchBuilder.h"
#include "Services/Infrastructure/AnswerReading.h"
#include "Support/ScopedLocalClock.h"

namespace Korvane::Tallorin::Match::Domain::Services {
namespace {

using Korvane::Testing::LocalTime;
using Tallorin::Services::Dtos::MatchFetched;
using Tallorin::Services::Infrastructure::AnswerFormatError;
using Tallorin::Services::Infrastructure::Dtos::MatchesData;
using Web::Client::HttpWebResponse;
using Scores = std::vector<std::string>;

// A match answer with the members given in `extra` added after the fixed ones (a later duplicate wins).
std::string MatchJson(const std::string& extra = "", const std::string& playerNumber = R"("1")") {
    // playerNumber is pasted in as raw JSON: the default carries its own quotes and gives the text
    // "1", while passing 2 gives a number. The extra members need no leading comma, as one is put
    // before them when there are any; with an empty extra no comma is added and the object stays
    // valid.
    return R"({"id": "42", "player1": {"id": 31, "username": "ann"}, "opponent": {"id": 57, "username": "bob",
        "facebook_name": "Bob F", "fb_show_picture": true}, "turns_overview": "2;120-95,*-*,*-*",
        "player_number": )" +
           playerNumber + R"(, "game_status": "ACTIVE", "language": "es", "created": "01/30/2020 10:00:00",
        "expiration_date": "02/06/2020 10:00:00")" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

// Wraps the text in an answer of status 200. Errors thrown by Build pass straight through, which
// the test of malformed answers relies on.
MatchFetched ParsedMatch(const std::string& json) {
    return MatchBuilder::Build(HttpWebResponse(200, json));
}

class MatchBuilderTest : public ::testing::Test {
protected:
    // The translator is shared by the whole process, so it is set for each test and taken away
    // again in TearDown; otherwise a later test could pass on a translator it never installed.
    void SetUp() override { EngineTranslationClient::TranslatorProvider::InitTranslator("en"); }
    void TearDown() override { EngineTranslationClient::TranslatorProvider::SetTranslator(nullptr); }
};

TEST_F(MatchBuilderTest, ReadsTheFullFormOfAMatch) {
    // my_turn is given as the text "TRUE" here and as a JSON true or false in other tests; both
    // forms have to be read.
    const auto match = ParsedMatch(MatchJson(R"("my_turn": "TRUE", "last_play_date": "01/31/2020 13:45:10 +0000",
        "ended_status": "NO_RESULT", "ended_reason": "RESIGNED")"));
    EXPECT_EQ(match.Id(), 42);
    EXPECT_EQ(match.Player().Id, 31);
    EXPECT_EQ(match.Player().Username, "ann");
    EXPECT_EQ(match.Opponent().Id, 57);
    EXPECT_EQ(match.Opponent().FacebookName, "Bob F");
    EXPECT_TRUE(match.Opponent().IsShowingFacebookAvatar);
    EXPECT_TRUE(match.HasOpponentAssigned());
    EXPECT_EQ(match.Turn(), 2);
    EXPECT_TRUE(match.PlayersTurn());
    EXPECT_EQ(match.GameStatus(), "ACTIVE");
    EXPECT_EQ(match.Language(), "es");
    EXPECT_EQ(match.EndedStatus(), "NO_RESULT");
    EXPECT_EQ(match.EndedReason(), "RESIGNED");
    // Dates are written month first, so 01/30/2020 is the 30th of January. The last play date
    // carries an offset of +0000 that plays no part in the result: 13:45:10 is kept as local time.
    EXPECT_EQ(match.CreateDate(), LocalTime(2020, 1, 30, 10, 0, 0));
    EXPECT_EQ(match.ExpirationDate(), LocalTime(2020, 2, 6, 10, 0, 0));
    EXPECT_EQ(match.LastPlayedDate(), LocalTime(2020, 1, 31, 13, 45, 10));
    // The overview text fills the turn and the scores but makes no rounds.
    EXPECT_TRUE(match.Rounds().empty());
}

TEST_F(MatchBuilderTest, ScoresAreOrientedToTheSignedInPlayer) {
    // In a pair such as 120-95 the first number belongs to player 1 and the second to player 2.
    // The signed-in player is number 1 here and gets 120; below, as number 2, the same text gives
    // 95 and the two lists swap. The number may come as a text or as a JSON number.
    const auto first = ParsedMatch(MatchJson("", R"("1")"));
    EXPECT_EQ(first.PlayerScores(), (Scores{"120", "*", "*"}));
    EXPECT_EQ(first.OpponentScores(), (Scores{"95", "*", "*"}));
    const auto second = ParsedMatch(MatchJson("", "2"));
    EXPECT_EQ(second.PlayerScores(), (Scores{"95", "*", "*"}));
    EXPECT_EQ(second.OpponentScores(), (Scores{"120", "*", "*"}));

    // List records follow the same orientation: in 10-20,30-40,* player 2 gets 20 and 40, player 1
    // gets 10 and 30, and the lone star of the unplayed round goes to either side unchanged.
    const MatchesData list = MatchesData::FromJson(
        R"({"list": [{"id": 1, "turns_overview": "3;10-20,30-40,*", "player_number": 2},
                     {"id": 2, "turns_overview": "3;10-20,30-40,*", "player_number": 1}]})");
    EXPECT_EQ(MatchBuilder::Build(list.list[0]).PlayerScores(), (Scores{"20", "40", "*"}));
    EXPECT_EQ(MatchBuilder::Build(list.list[1]).PlayerScores(), (Scores{"10", "30", "*"}));
}

TEST_F(MatchBuilderTest, TheTurnsOverview) {
    // One overview text with the turn it gives and the scores of the first and the second side.
    struct Case {
        std::string overview;
        int turn;
        Scores first;
        Scores second;
    };
    // The scores are read after the last semicolon, so in " 3 ;x;7-8" the x is skipped, and blanks
    // around the turn number are tolerated. Within a round the first side takes the part before
    // the first dash and the second side the part after the last, so 1-2-3 gives 1 and 3, and 6
    // without a dash gives 6 to both. Nothing after the semicolon gives one empty score, not an
    // empty list.
    const Case cases[] = {
        {"2;120-95,*-*,*-*", 2, {"120", "*", "*"}, {"95", "*", "*"}},
        {"1;*,*,*", 1, {"*", "*", "*"}, {"*", "*", "*"}},
        {"3;1-2-3,4-5,6", 3, {"1", "4", "6"}, {"3", "5", "6"}},
        {" 3 ;x;7-8", 3, {"7"}, {"8"}},
        {"2;", 2, {""}, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.overview);
        EXPECT_EQ(MatchBuilder::ParseTurn(c.overview), c.turn);
        EXPECT_EQ(MatchBuilder::ParseScore(c.overview, true), c.first);
        EXPECT_EQ(MatchBuilder::ParseScore(c.overview, false), c.second);
    }
    // The turn must be a whole number that fits an int. An empty text, a missing number, a word, a
    // fraction and 99999999999, which is above 2147483647, raise the format error instead of
    // falling back to some turn.
    for (const char* bad : {"", ";1-2", "two;1-2", "2.5;1-2", "99999999999;*"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(MatchBuilder::ParseTurn(bad), AnswerFormatError);
    }
}

TEST_F(MatchBuilderTest, OptionalMembersAndTheirStandIns) {
    // No optional member is given, so what is checked below comes from the defaults.
    const auto bare = ParsedMatch(MatchJson());
    EXPECT_FALSE(bare.PlayersTurn()) << "no my_turn: not the player's turn";
    EXPECT_EQ(bare.LastPlayedDate(), bare.CreateDate()) << "no last_play_date: the creation";
    EXPECT_EQ(bare.EndedReason(), "");
    EXPECT_EQ(bare.EndedStatus(), "");
    EXPECT_FALSE(bare.IsPlayerWinner());

    // This answer has no created member at all, so the last play date falls back to a creation
    // date that is itself the smallest date. The opponent has no username either; the expected
    // name is the placeholder that goes with id 0.
    const auto noDates = ParsedMatch(R"({"id": 1, "player1": {"id": 31}, "opponent": {"id": 0}, "turns_overview": "1;*",
        "player_number": "1", "game_status": "PENDING_FRIENDS_APPROVAL", "language": "en", "expiration_date": "",
        "my_turn": false})");
    EXPECT_EQ(noDates.CreateDate(), SmallestDate);
    EXPECT_EQ(noDates.ExpirationDate(), SmallestDate) << "an empty date is the smallest date";
    EXPECT_EQ(noDates.LastPlayedDate(), SmallestDate);
    EXPECT_FALSE(noDates.HasOpponentAssigned()) << "an opponent of id 0 is none";
    EXPECT_EQ(noDates.Opponent().Username, "Random opponent");
}

TEST_F(MatchBuilderTest, WinnerRules) {
    // members is added to the fixed answer and playerNumber is pasted in unquoted, so the player
    // number arrives as a JSON number.
    struct Case {
        std::string members;
        std::string playerNumber;
        bool winner;
    };
    // An explicit win decides first: "False" beats an ended_player_number of 2 that would
    // otherwise make player 1 the winner. Without win, the player wins when the number of the one
    // who ended the match is the other side's: 2 against 1 wins, 1 against 1 loses. In a single
    // answer the reason does not matter, so EXPIRED still wins.
    const Case cases[] = {
        {"", "1", false},
        {R"("win": true)", "1", true},
        {R"("win": "False", "ended_player_number": 2)", "1", false},
        {R"("ended_player_number": 2)", "1", true},
        {R"("ended_player_number": "1")", "1", false},
        {R"("ended_player_number": 2, "ended_reason": "EXPIRED")", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.members);
        EXPECT_EQ(ParsedMatch(MatchJson(c.members, c.playerNumber)).IsPlayerWinner(), c.winner);
    }

    // The list record's winner also needs the opponent's resignation.
    const MatchesData list = MatchesData::FromJson(R"({"list": [
        {"id": 1, "turns_overview": "1;*", "player_number": 1, "ended_player_number": 2},
        {"id": 2, "turns_overview": "1;*", "player_number": 1, "ended_player_number": 2, "ended_reason": "RESIGNED"},
        {"id": 3, "turns_overview": "1;*", "player_number": 1, "ended_player_number": 1, "ended_reason": "RESIGNED"},
        {"id": 4, "turns_overview": "1;*", "player_number": 1, "win": true},
        {"id": 5, "turns_overview": "1;*", "player_number": 1, "ended_player_number": 2, "ended_reason": "resigned"}]})");
    // In record order: the other side ended it but no resignation is given; the other side
    // resigned; the player resigned; win decides without a reason; and a lower-case reason does
    // not count, as the text is compared exactly. The entries pair with the records by index, so a
    // new record needs its value at the same place.
    const bool expected[] = {false, true, false, true, false};
    for (std::size_t i = 0; i < list.list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(MatchBuilder::Build(list.list[i]).IsPlayerWinner(), expected[i]);
    }
    // Neither a missing reason nor an empty one counts as a resignation.
    EXPECT_FALSE(MatchBuilder::IsMatchResigned({}));
    EXPECT_FALSE(MatchBuilder::IsMatchResigned(std::string()));
}

TEST_F(MatchBuilderTest, DatesReadTheirFirstTwoPartsExactly) {
    using MatchBuilder::ParseDate;
    // The text is split at the blanks and the third part is dropped, not applied: with +01:00 the
    // time stays 13:45:10 and is not moved by an hour.
    EXPECT_EQ(ParseDate(std::string("01/31/2020 13:45:10 +01:00")), LocalTime(2020, 1, 31, 13, 45, 10));
    EXPECT_EQ(ParseDate(std::string("01/31/2020 13:45:10")), LocalTime(2020, 1, 31, 13, 45, 10));
    // A missing date and an empty one both give the smallest date rather than an error, and so
    // does that date written out below.
    EXPECT_EQ(ParseDate({}), SmallestDate);
    EXPECT_EQ(ParseDate(std::string()), SmallestDate);
    EXPECT_EQ(ParseDate(std::string("01/01/0001 00:00:00")), SmallestDate);
    // A match that never expires, as the backend writes it, is that date and not one of 2262.
    EXPECT_EQ(ParseDate(std::string("12/31/9999 23:59:59")), LocalTime(9999, 12, 31, 23, 59, 59));
    // Month and day need two digits, the order is month, day, year, and one blank must part date
    // and time. A leading blank fails because it makes the first part empty. 13/01/2020 fails
    // because 13 is read as the month; a day-first reading is not tried.
    for (const char* bad : {"1/31/2020 13:45:10", "2020-01-31 13:45:10", "01/31/2020", "01/31/2020T13:45:10",
                            " 01/31/2020 13:45:10", "13/01/2020 00:00:00"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(ParseDate(std::string(bad)), Generic::DateFormatError);
    }
}

TEST_F(MatchBuilderTest, TheListRecordReadsLikeTheJson) {
    // Member names in a list record are matched without regard to case, as ID, PLAYER1 and
    // Game_Status show.
    const MatchesData list = MatchesData::FromJson(R"({"list": [{"ID": 42, "PLAYER1": {"id": 31, "username": "ann"},
        "Opponent": {"id": 57}, "Game_Status": "ACTIVE", "my_turn": true, "turns_overview": "2;120-95,*-*,*-*",
        "player_number": 1, "language": "es", "created": "01/30/2020 10:00:00", "last_play_date": "",
        "expiration_date": "02/06/2020 10:00:00"}]})");
    const auto match = MatchBuilder::Build(list.list[0]);
    EXPECT_EQ(match.Id(), 42);
    EXPECT_EQ(match.Player().Username, "ann");
    EXPECT_TRUE(match.HasOpponentAssigned());
    EXPECT_TRUE(match.PlayersTurn());
    EXPECT_EQ(match.GameStatus(), "ACTIVE");
    EXPECT_EQ(match.Turn(), 2);
    EXPECT_EQ(match.CreateDate(), LocalTime(2020, 1, 30, 10, 0, 0));
    EXPECT_EQ(match.LastPlayedDate(), SmallestDate) << "an empty last play date is not the creation";

    // With last_play_date left out the creation date stands in, while the empty text above gave
    // the smallest date, so the record has to keep absent and empty apart. This record also lacks
    // players and a game status and still builds, where a single answer without a game status
    // fails.
    const MatchesData absent =
        MatchesData::FromJson(R"({"list": [{"id": 1, "turns_overview": "1;*", "created": "01/30/2020 10:00:00"}]})");
    EXPECT_EQ(MatchBuilder::Build(absent.list[0]).LastPlayedDate(), LocalTime(2020, 1, 30, 10, 0, 0));
}

TEST_F(MatchBuilderTest, TheShortFormOfANewRandomMatch) {
    // The expiration of the short form is worked out from the current day, so the clock is held
    // still for the test.
    Korvane::Testing::ScopedLocalClock clock(LocalTime(2024, 3, 10, 15, 0, 0));
    const auto match = MatchBuilder::BuildWithRandomOpponent(HttpWebResponse(200, MatchJson(R"("my_turn": true)")));
    EXPECT_EQ(match.Id(), 42);
    EXPECT_EQ(match.Player().Id, 31);
    EXPECT_EQ(match.Opponent().Id, 0) << "the opponent in the answer is not read";
    EXPECT_EQ(match.Opponent().Username, "Random opponent");
    EXPECT_FALSE(match.HasOpponentAssigned());
    EXPECT_TRUE(match.PlayersTurn());
    EXPECT_EQ(match.Turn(), 2);
    // The answer does contain scores in its overview, and the turn is read from it, but the short
    // form leaves the scores empty.
    EXPECT_TRUE(match.PlayerScores().empty());
    EXPECT_EQ(match.LastPlayedDate(), LocalTime(2020, 1, 30, 10, 0, 0));
    // The answer's own expiration date in 2020 is passed over. The result is the start of the
    // current day plus one microsecond: from 15:00 on 10 March 2024 it is 00:00:00.000001 of that
    // day.
    EXPECT_EQ(match.ExpirationDate(), LocalTime(2024, 3, 10) + std::chrono::microseconds(1));
}

TEST_F(MatchBuilderTest, MalformedAnswersFailWithTypedErrors) {
    // The predicate tells whether the caught exception has the type that the row expects.
    struct Case {
        std::string name;
        std::string json;
        std::function<bool(const std::exception_ptr&)> is;
    };
    // The predicates keep the failures apart: a required member is missing, a value cannot be
    // read, a member has the wrong JSON kind, the text is not a JSON object, or a date is
    // malformed.
    const auto missing = [](const std::exception_ptr& e) { return IsError<Json::Errors::ObjectNotFoundException>(e); };
    const auto format = [](const std::exception_ptr& e) { return IsError<AnswerFormatError>(e); };
    const auto kind = [](const std::exception_ptr& e) { return IsError<Json::JsonSerializationException>(e); };
    const auto reader = [](const std::exception_ptr& e) { return IsError<Json::JsonReaderException>(e); };
    const auto date = [](const std::exception_ptr& e) { return IsError<Generic::DateFormatError>(e); };
    // Rows built with MatchJson repeat a member the fixed text already has, and the later one
    // wins, so a single value is broken in an otherwise good match. The array is valid JSON yet
    // fails as a reader error because an object is expected. win takes true or "False" but not the
    // number 1.
    const std::vector<Case> cases = {
        {"not json", "{\"id\": ", reader},
        {"an array", "[]", reader},
        {"no id", R"({"player1": {}, "opponent": {}, "turns_overview": "1;*"})", missing},
        {"an id of words", MatchJson(R"("id": "forty-two")"), format},
        {"no opponent", R"({"id": 1, "player1": {}})", missing},
        {"a player of text", MatchJson(R"("player1": "ann")"), kind},
        {"a malformed my_turn", MatchJson(R"("my_turn": "maybe")"), format},
        {"a malformed win", MatchJson(R"("win": 1)"), format},
        {"a malformed ended player", MatchJson(R"("ended_player_number": "second")"), format},
        {"a malformed date", MatchJson(R"("created": "yesterday")"), date},
        {"no game status", R"({"id": 1, "player1": {}, "opponent": {}, "turns_overview": "1;*", "player_number": 1})",
         missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW needs its type at compile time, while the type here changes by row, so the
        // exception is caught and handed to the row's predicate.
        try {
            ParsedMatch(c.json);
            ADD_FAILURE() << "parsed";
        } catch (...) {
            EXPECT_TRUE(c.is(std::current_exception())) << ErrorTypeName(std::current_exception());
        }
    }
}

TEST_F(MatchBuilderTest, TheServicesReadThroughTheReader) {
    const BuilderMatchReader reader;
    // The calls go through the interface type, so they check the reader as the services see it,
    // including the overload for a list record.
    const Tallorin::Services::Infrastructure::MatchReader& services = reader;
    EXPECT_EQ(services.Match(HttpWebResponse(200, MatchJson())).Id(), 42);
    EXPECT_EQ(services.MatchWithRandomOpponent(HttpWebResponse(200, MatchJson())).Opponent().Id, 0);
    EXPECT_EQ(services.Match(MatchesData::FromJson(R"({"list": [{"id": 9, "turns_overview": "1;*"}]})").list[0]).Id(),
              9);
    // The answer holds no round number; the 2 comes from the argument.
    EXPECT_EQ(services.Round(HttpWebResponse(200, R"({"board_words": "A"})"), 2).RoundNumber, 2);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Domain::Services
