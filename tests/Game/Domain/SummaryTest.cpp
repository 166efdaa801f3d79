/*
 * Pins when two found words and two round results count as equal, and that equal ones hash alike.
 * A word may come with or without its tiles, so tiles are compared only as far as both sides have
 * them, whereas a round's words must match in number and order. The last test reads back each
 * setting of a round's configuration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Game/Domain/GameConfiguration.h"
#include "Game/Domain/GuessSummary.h"
#include "Game/Domain/RoundSummary.h"

namespace Korvane::Tallorin::Game::Domain {
namespace {

using Dtos::Tile;

const std::vector<Tile> kCasa = {Tile::Create(0, 0), Tile::Create(0, 1), Tile::Create(1, 1), Tile::Create(1, 2)};

struct EqualityCase {
    std::string name;
    GuessSummary left;
    GuessSummary right;
    bool equal;
};

TEST(GuessSummaryTest, EqualsOnWordScoreAndTheTilesBothHave) {
    // The single tile (0,0) agrees with the first tile of kCasa and the rest is not compared,
    // while (3,3) already differs there. An empty list leaves nothing to compare, so it behaves
    // like absent tiles.
    const EqualityCase cases[] = {
        {"same", GuessSummary("CASA", kCasa, 8), GuessSummary("CASA", kCasa, 8), true},
        {"one without tiles", GuessSummary("CASA", 8), GuessSummary("CASA", kCasa, 8), true},
        {"both without tiles", GuessSummary("CASA", 8), GuessSummary("CASA", 8), true},
        {"tiles agree over the shorter", GuessSummary("CASA", {Tile::Create(0, 0)}, 8), GuessSummary("CASA", kCasa, 8),
         true},
        {"empty tiles", GuessSummary("CASA", {}, 8), GuessSummary("CASA", kCasa, 8), true},
        {"other tiles", GuessSummary("CASA", {Tile::Create(3, 3)}, 8), GuessSummary("CASA", kCasa, 8), false},
        {"other word", GuessSummary("CASO", kCasa, 8), GuessSummary("CASA", kCasa, 8), false},
        {"word case", GuessSummary("casa", 8), GuessSummary("CASA", 8), false},
        {"other score", GuessSummary("CASA", kCasa, 16), GuessSummary("CASA", kCasa, 8), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.left == c.right, c.equal);
        // Either side may be the one with fewer tiles, so the comparison has to work both ways
        // round.
        EXPECT_EQ(c.right == c.left, c.equal);
        if (c.equal) {
            // CASA with 8 points equals itself with or without tiles, so the hash must not depend
            // on the tiles, or equal summaries would land in different buckets.
            EXPECT_EQ(std::hash<GuessSummary>{}(c.left), std::hash<GuessSummary>{}(c.right));
        }
    }
}

TEST(GuessSummaryTest, ASummaryOfAPastRoundHasNoTiles) {
    const GuessSummary past("CASA", 8);
    // Absent tiles are a state of their own, so check for it before calling Value().
    EXPECT_TRUE(past.Tiles().IsAbsent());
    EXPECT_EQ(past.Word(), "CASA");
    EXPECT_EQ(past.Score(), 8);
    EXPECT_EQ(ToString(past), "CASA");
    EXPECT_EQ(GuessSummary("CASA", kCasa, 8).Tiles().Value(), kCasa);
}

TEST(RoundSummaryTest, EqualsOnlyWithTheSameWordsPairByPair) {
    const GuessSummary casa("CASA", kCasa, 8);
    const GuessSummary sol("SOL", 3);
    const RoundSummary round{11, {casa, sol}};
    // The score 11 is 8 + 3. The round with 22 keeps the same words and changes only the score,
    // which shows that matching words are not enough.
    const std::pair<RoundSummary, bool> cases[] = {
        {RoundSummary{11, {casa, sol}}, true},
        {RoundSummary{11, {GuessSummary("CASA", 8), sol}}, true},  // a past round's words carry no tiles
        {RoundSummary{11, {casa}}, false},                         // a prefix is another round
        {RoundSummary{11, {}}, false},
        {RoundSummary{11, {casa, sol, sol}}, false},
        {RoundSummary{11, {sol, casa}}, false},
        {RoundSummary{22, {casa, sol}}, false},
    };
    for (const auto& [other, equal] : cases) {
        SCOPED_TRACE(other.Words.size());
        EXPECT_EQ(round == other, equal);
        EXPECT_EQ(other == round, equal);
        if (equal) {
            EXPECT_EQ(std::hash<RoundSummary>{}(round), std::hash<RoundSummary>{}(other));
        }
    }
}

// The score is 8 in all these rounds, so only the number of words can separate the hashes. This
// asks for more than std::hash does, which lets unequal values collide.
TEST(RoundSummaryTest, HashTellsPrefixesApart) {
    const GuessSummary casa("CASA", kCasa, 8);
    EXPECT_NE(std::hash<RoundSummary>{}(RoundSummary{8, {casa}}), std::hash<RoundSummary>{}(RoundSummary{8, {}}));
    EXPECT_NE(std::hash<RoundSummary>{}(RoundSummary{8, {casa, casa}}),
              std::hash<RoundSummary>{}(RoundSummary{8, {casa}}));
}

TEST(GameConfigurationTest, KeepsEveryValueUnderItsName) {
    // The constructor takes its arguments by position, and neighbours often share a type. As no
    // two numbers here are alike, swapping 3 and 5, for example, would show up. The fractions are
    // exact in binary, so comparing floats with == holds.
    const GameConfiguration configuration(500, GameMode::Score, 90.5f, 10.25f, 3, 5, 12.5f, 7.75f, 4, 6, 15.5f, 20);
    EXPECT_EQ(configuration.ObjectiveScore(), 500);
    EXPECT_EQ(configuration.GameMode(), GameMode::Score);
    EXPECT_EQ(configuration.TimeLimit(), 90.5f);
    EXPECT_EQ(configuration.DoubleScoreTimeLimit(), 10.25f);
    EXPECT_EQ(configuration.SuggestWordMinimumLength(), 3);
    EXPECT_EQ(configuration.SuggestWordMaximumLength(), 5);
    EXPECT_EQ(configuration.SuggestWordTimeLimit(), 12.5f);
    EXPECT_EQ(configuration.FreezeTimeLimit(), 7.75f);
    EXPECT_EQ(configuration.GrantWordMinimumLength(), 4);
    EXPECT_EQ(configuration.GrantWordMaximumLength(), 6);
    EXPECT_EQ(configuration.GrantWordTimeLimit(), 15.5f);
    EXPECT_EQ(configuration.VideoRewardExtraTime(), 20);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Domain
