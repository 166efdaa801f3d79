/*
 * Draws many times from a weighted list and checks the shares, its list operations and the error
 * when no weight is left.
 */
#include "Foundation/Utilities/WeightedList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Support/SeededRandom.h"

namespace Korvane::Generic {
namespace {

TEST(WeightedListTest, DrawsEachItemByItsShareOfTheWeights) {
    WeightedList<std::string>::Seed().seed(Testing::kRandomSeed);
    WeightedList<std::string> list;
    list.Add("x", 3);
    list.Add(WeightedListItem<std::string>("y", 1));
    list.Add("z", 0);
    std::map<std::string, int> counts;
    for (int i = 0; i < 40000; ++i) ++counts[list.GetItem()];
    EXPECT_EQ(counts.count("z"), 0u);
    // The weights 3 and 1 sum to 4, so 40000 draws should give about 30000 x; the standard
    // deviation is near 87, which leaves the margin wide.
    EXPECT_NEAR(counts["x"], 30000, 900);
    EXPECT_NEAR(counts["y"], 10000, 900);
}

TEST(WeightedListTest, IsAListOfItems) {
    WeightedList<int> list;
    list.Add(1, 5);
    list.Add(2, 7);
    EXPECT_TRUE(list.Remove(WeightedListItem<int>(1, 5)));
    // Removal compares the weight too: 2 is stored with 7, so asking for 6 removes nothing.
    EXPECT_FALSE(list.Remove(WeightedListItem<int>(2, 6)));
    ASSERT_EQ(list.Count(), 1u);
    EXPECT_EQ(list.begin()->GetItem(), 2);
    EXPECT_EQ(list.begin()->GetWeight(), 7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(list.GetItem(), 2);
}

TEST(WeightedListTest, WithoutAnyWeightThereIsNothingToDraw) {
    WeightedList<int> list;
    EXPECT_THROW(list.GetItem(), EmptySequenceError);
    list.Add(1, 0);
    // A negative weight gives no share either.
    list.Add(2, -3);
    EXPECT_THROW(list.GetItem(), EmptySequenceError);
}

}  // namespace
}  // namespace Korvane::Generic
