/*
 * Feeds the JSON answer of one round to the round builder and checks the words and points of both
 * sides, then the errors for malformed input. The answer holds the board's words as one
 * comma-separated text and, for a side that has played, its word items and points. ToWordGuess,
 * which reads a single item, is also tested directly on its edge cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Json/Errors.h"
#include "Match/Domain/Services/RoundBuilder.h"
#include "Services/Infrastructure/AnswerReading.h"

namespace Korvane::Tallorin::Match::Domain::Services {
namespace {

using Game::Domain::GuessSummary;
using Tallorin::Services::Infrastructure::AnswerFormatError;
using Web::Client::HttpWebResponse;

// The round number is the caller's to give, as the JSON texts here do not contain one.
Tallorin::Services::Dtos::RoundFetched ParsedRound(const std::string& json, int round = 1) {
    return RoundBuilder::Build(HttpWebResponse(200, json), round);
}

TEST(RoundBuilderTest, ReadsBothTurnsAndTheBoardsWords) {
    // A word item has the form word:tiles:score. The tile part is not read, so 0-1-2-3 and x do
    // equally well and the words come out without tiles. The points may be a text, as "21" is
    // here, or a number.
    const auto round = ParsedRound(R"({"board_words": "CASA,SACO,ASCO",
        "my_turn": {"words": "CASA:0-1-2-3:12,SACO:x:9", "points": "21"},
        "opponent_turn": {"words": "ASCO:a:7", "points": 7}})",
                                   2);
    EXPECT_EQ(round.RoundNumber, 2);
    EXPECT_EQ(round.AllWords, (std::vector<std::string>{"CASA", "SACO", "ASCO"}));
    EXPECT_EQ(round.PlayerWords, (std::vector<GuessSummary>{GuessSummary("CASA", 12), GuessSummary("SACO", 9)}));
    EXPECT_FALSE(round.PlayerWords[0].Tiles().IsPresent()) << "a past round's words have no tiles";
    EXPECT_EQ(round.OpponentWords, std::vector<GuessSummary>{GuessSummary("ASCO", 7)});
    EXPECT_EQ(round.PlayerScore, 21);
    EXPECT_EQ(round.OpponentScore, 7);
}

TEST(RoundBuilderTest, ASideThatHasNotPlayedHasNoWordsAndNoPoints) {
    const auto round = ParsedRound(R"({"board_words": "A", "my_turn": {"words": "A::1", "points": 1}})");
    EXPECT_TRUE(round.OpponentWords.empty());
    EXPECT_EQ(round.OpponentScore, 0);
    // A side that is null counts as not played, the same as a side that is left out.
    const auto none = ParsedRound(R"({"board_words": "A", "my_turn": null})");
    EXPECT_TRUE(none.PlayerWords.empty());
    EXPECT_EQ(none.PlayerScore, 0);
}

TEST(RoundBuilderTest, WordItems) {
    struct Case {
        std::string item;
        std::string word;
        int score;
    };
    // Just the first and third parts count: the middle may be empty and a fourth is ignored. An
    // empty item is accepted as an empty word of 0 points, and a score may be negative. The last
    // row has a letter of two UTF-8 bytes, which must stay whole.
    const Case cases[] = {
        {"CASA:0-1-2-3:12", "CASA", 12},
        {"CASA::12", "CASA", 12},
        {"CASA:x:12:extra", "CASA", 12},
        {"", "", 0},
        {":x:0", "", 0},
        {"\xC3\x91U:1:-3", "\xC3\x91U", -3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(RoundBuilder::ToWordGuess(c.item), GuessSummary(c.word, c.score));
    }
    // Fewer than three parts, an empty score, a word for a score and a score too large for an int
    // are rejected. The empty item above is the exception to the first rule.
    for (const char* bad : {"CASA", "CASA:12", "CASA:x:", "CASA:x:doce", "CASA:x:99999999999"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(RoundBuilder::ToWordGuess(bad), AnswerFormatError);
    }
    const auto empty = ParsedRound(R"({"board_words": "A", "my_turn": {"words": "", "points": 0}})");
    EXPECT_EQ(empty.PlayerWords, std::vector<GuessSummary>{GuessSummary("", 0)})
        << "an empty words text is one empty item";
}

TEST(RoundBuilderTest, MalformedRoundsFailWithTypedErrors) {
    EXPECT_THROW(ParsedRound("{"), Json::JsonReaderException);
    // board_words is required even though either side may be missing. Once a side is an object,
    // both its words and its points are required too.
    EXPECT_THROW(ParsedRound(R"({"my_turn": {"words": "", "points": 0}})"), Json::Errors::ObjectNotFoundException);
    EXPECT_THROW(ParsedRound(R"({"board_words": "A", "my_turn": {"points": 0}})"),
                 Json::Errors::ObjectNotFoundException);
    EXPECT_THROW(ParsedRound(R"({"board_words": "A", "my_turn": {"words": ""}})"),
                 Json::Errors::ObjectNotFoundException);
    EXPECT_THROW(ParsedRound(R"({"board_words": "A", "my_turn": "played"})"), Json::Errors::InvalidObjectTypeException);
    // The item B has no score part, so the error of the single item comes out of the whole build.
    EXPECT_THROW(ParsedRound(R"({"board_words": "A", "opponent_turn": {"words": "B", "points": 1}})"),
                 AnswerFormatError);
    EXPECT_THROW(ParsedRound(R"({"board_words": "A", "my_turn": {"words": "", "points": "lots"}})"), AnswerFormatError);
}

}  // namespace
}  // namespace Korvane::Tallorin::Match::Domain::Services
