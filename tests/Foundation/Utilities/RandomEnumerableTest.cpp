/*
 * Checks random picks from collections and the number helpers beside them. A pick's index can come
 * from a random draw, from a seed or from a function of the caller. The random draws are judged by
 * counting many results against a tolerance, while the seeded and caller-driven picks are compared
 * with exact values. Asking for an element where none is left has to throw.
 */
#include "Foundation/Utilities/RandomEnumerable.h"

#include <gtest/gtest.h>

#include <forward_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Foundation/Utilities/MathHelper.h"
#include "Support/SeededRandom.h"

namespace Korvane::Generic {
namespace {

using Math::MathHelper::GetRandom;

class RandomEnumerableTest : public Testing::SeededRandom {};
class MathHelperTest : public Testing::SeededRandom {};

// Enough draws that a fair pick stays within these bounds in all but a vanishing share of runs.
constexpr int kDraws = 30000;

// Calls pick kDraws times and tallies the results by text. A text that is never drawn has no
// entry, so the map's size tells how many different ones came up.
template <class F>
std::map<std::string, int> Count(F pick) {
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[pick()];
    return counts;
}

TEST_F(RandomEnumerableTest, PicksUniformly) {
    const std::vector<std::string> words = {"a", "b", "c"};
    const auto counts = Count([&] { return RandomEnumerable::PickOne(words); });
    ASSERT_EQ(counts.size(), 3u);
    for (const auto& [word, count] : counts) {
        SCOPED_TRACE(word);
        // Each word is expected 10000 times, give or take 1000. The standard deviation is about
        // 82, so a fair pick stays well inside.
        EXPECT_NEAR(count, kDraws / 3, kDraws / 30);
    }
}

TEST_F(RandomEnumerableTest, PicksFromASequenceWithoutASize) {
    const std::forward_list<std::string> words = {"a", "b"};
    // A forward_list has no size(), so the pick has to manage with iteration alone.
    const auto counts = Count([&] { return RandomEnumerable::PickOne(words); });
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_EQ(RandomEnumerable::PickOne(std::forward_list<int>{7}), 7);
}

TEST_F(RandomEnumerableTest, AOneElementCollectionAlwaysGivesThatElement) {
    const std::vector<std::string> one = {"only"};
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(RandomEnumerable::PickOne(one), "only");
        // The loop counter serves as the seed here: with one element, the seed makes no
        // difference.
        EXPECT_EQ(RandomEnumerable::PickOne(one, static_cast<std::int64_t>(i)), "only");
    }
}

TEST_F(RandomEnumerableTest, TakesTheIndexFromTheCallersFunction) {
    const std::vector<std::string> words = {"a", "b", "c", "d"};
    std::vector<std::pair<int, int>> asked;
    // The function is asked once, with the range 0 to 4 where 4 is excluded, and its answer 2 is
    // used as the index of "c".
    const auto pick = RandomEnumerable::PickOne(words, [&](int min, int max) {
        asked.emplace_back(min, max);
        return 2;
    });
    EXPECT_EQ(pick, "c");
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 4}}));
    // Index 4 is one past the last of the four words, so the caller's bad answer is reported and
    // not used.
    EXPECT_THROW(RandomEnumerable::PickOne(words, [](int, int) { return 4; }), std::out_of_range);
}

TEST_F(RandomEnumerableTest, TheSameSeedAlwaysGivesTheSameElement) {
    const std::vector<std::string> avatars = {"fox", "owl", "cat", "elk", "yak", "emu"};
    // The seeds include zero, a negative one, one too large for 32 bits and one that a double
    // cannot hold exactly.
    for (const std::int64_t seed : {0LL, 1LL, 42LL, 4294967296LL, -7LL, 9007199254740993LL}) {
        SCOPED_TRACE(seed);
        const std::string first = RandomEnumerable::PickOne(avatars, seed);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomEnumerable::PickOne(avatars, seed), first);
        EXPECT_EQ(Math::MathHelper::GetRandomWithSeed(seed, 6), Math::MathHelper::GetRandomWithSeed(seed, 6));
    }
    // Fixed values: the pick must not change between runs or builds.
    EXPECT_EQ(Math::MathHelper::GetRandomWithSeed(42, 6), 0);
    EXPECT_EQ(Math::MathHelper::GetRandomWithSeed(123456789, 1000), 310);
}

TEST_F(RandomEnumerableTest, SeedsSpreadOverTheElements) {
    const std::vector<int> elements = {0, 1, 2, 3, 4};
    std::set<int> picked;
    // 200 consecutive ids have to reach each of the five elements at least once.
    for (std::int64_t id = 1; id <= 200; ++id) picked.insert(RandomEnumerable::PickOne(elements, id));
    EXPECT_EQ(picked.size(), elements.size());
}

TEST_F(RandomEnumerableTest, PicksAmongTheOthersWhenOneIsExcluded) {
    const std::vector<std::string> two = {"a", "b"};
    for (int i = 0; i < 200; ++i) EXPECT_EQ(RandomEnumerable::PickOneExcluding(two, Maybe<std::string>("a")), "b");
    // An empty Maybe excludes nothing, so both elements come up.
    const auto counts = Count([&] { return RandomEnumerable::PickOneExcluding(two, Maybe<std::string>()); });
    EXPECT_EQ(counts.size(), 2u);
    // "z" is not in the list, so both elements stay. The range then ends at 2, and max - 1 picks
    // index 1, "b".
    EXPECT_EQ(RandomEnumerable::PickOneExcluding(two, Maybe<std::string>("z"), [](int, int max) { return max - 1; }),
              "b");
}

TEST_F(RandomEnumerableTest, NothingToPickFromFails) {
    const std::vector<std::string> none;
    EXPECT_THROW(RandomEnumerable::PickOne(none), EmptySequenceError);
    EXPECT_THROW(RandomEnumerable::PickOne(none, 5), EmptySequenceError);
    EXPECT_THROW(RandomEnumerable::PickOne(none, [](int, int) { return 0; }), EmptySequenceError);
    // Excluding a value removes each of its duplicates, which leaves nothing here.
    EXPECT_THROW(RandomEnumerable::PickOneExcluding(std::vector<std::string>{"a", "a"}, Maybe<std::string>("a")),
                 EmptySequenceError);
}

TEST_F(MathHelperTest, DrawsWithinTheRange) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The lower end is included and the upper one is not, so the possible values are -2, -1,
        // 0, 1 and 2: the five counted below.
        const int value = GetRandom(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end.
    EXPECT_EQ(GetRandom(5, 5), 5);
}

TEST_F(MathHelperTest, RollsAChanceAgainstAHundredSidedDie) {
    int zeroHits = 0;
    for (int i = 0; i < 100000; ++i) zeroHits += Math::MathHelper::RollD100Chance(0) ? 1 : 0;
    // A chance of 0 still succeeds on one of the hundred sides, so about 1000 of 100000 rolls hit.
    // By the same scale 99 already succeeds on each roll, and it takes a negative chance to rule
    // success out.
    EXPECT_NEAR(zeroHits, 1000, 300);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(Math::MathHelper::RollD100Chance(99));
        ASSERT_TRUE(Math::MathHelper::RollD100Chance(100));
        ASSERT_FALSE(Math::MathHelper::RollD100Chance(-1));
    }
}

TEST_F(MathHelperTest, TheLotteryDrawsDistinctElements) {
    const std::vector<int> elements = {1, 2, 3, 4, 5, 6, 7, 8};
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> winners = Math::MathHelper::Lottery(elements, 3);
        ASSERT_EQ(winners.size(), 3u);
        const std::set<int> distinct(winners.begin(), winners.end());
        ASSERT_EQ(distinct.size(), 3u);
        for (int winner : winners) ASSERT_TRUE(winner >= 1 && winner <= 8);
    }
    // Drawing as many as there are returns the whole list in some order, so it is sorted before
    // the comparison. One more than that, 9 of 8, throws.
    std::vector<int> all = Math::MathHelper::Lottery(elements, 8);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, elements);
    EXPECT_TRUE(Math::MathHelper::Lottery(elements, 0).empty());
    EXPECT_THROW(Math::MathHelper::Lottery(elements, 9), EmptySequenceError);
}

TEST_F(MathHelperTest, EveryElementCanWinTheLottery) {
    const std::vector<int> elements = {1, 2, 3, 4};
    std::map<int, int> firsts;
    // Only the first winner is counted. Each of the four elements should lead in about a quarter
    // of the 4000 rounds, which is 1000.
    for (int round = 0; round < 4000; ++round) ++firsts[Math::MathHelper::Lottery(elements, 2).front()];
    ASSERT_EQ(firsts.size(), 4u);
    for (const auto& [element, count] : firsts) EXPECT_NEAR(count, 1000, 200);
}

}  // namespace
}  // namespace Korvane::Generic
