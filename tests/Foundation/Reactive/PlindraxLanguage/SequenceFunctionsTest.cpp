/*
 * Checks the sequence helpers and the trimming of a time span on plain values, with no streams
 * involved. The inputs are small literals, chosen so that duplicates, empty sequences, order and
 * sign each show in the result. Tables of input and expected output carry the cases with several
 * edge conditions, and SCOPED_TRACE names the input of a failing row.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "Foundation/Reactive/PlindraxLanguage/EnumerableExtensions.h"
#include "Foundation/Reactive/PlindraxLanguage/TimeSpanExtensions.h"

namespace Korvane::Generic::PlindraxLanguage {
namespace {

using namespace EnumerableExtensions;
using Ints = std::vector<int>;
using Strings = std::vector<std::string>;

TEST(EnumerableExtensionsTest, IsEmptyLooksForAFirstElement) {
    EXPECT_TRUE(IsEmpty(Ints{}));
    EXPECT_FALSE(IsEmpty(Ints{0}));
    EXPECT_TRUE(IsEmpty(std::list<std::string>{}));
}

TEST(EnumerableExtensionsTest, ConcatAppendsOneItemAndLeavesTheSource) {
    const Strings words{"a", "b"};
    EXPECT_EQ(Concat(words, "c"), (Strings{"a", "b", "c"}));
    EXPECT_EQ(Concat(Strings{}, "c"), Strings{"c"});
    EXPECT_EQ(words.size(), 2u);
}

TEST(EnumerableExtensionsTest, FlattenReadsRowByRow) {
    const std::vector<Strings> grid{{"a", "b", "c"}, {"d", "e", "f"}};
    EXPECT_EQ(Flatten(grid), (Strings{"a", "b", "c", "d", "e", "f"}));
    const std::array<std::array<int, 2>, 2> square{{{1, 2}, {3, 4}}};
    EXPECT_EQ(Flatten(square), (Ints{1, 2, 3, 4}));
    EXPECT_TRUE(Flatten(std::vector<Ints>{}).empty());
}

// Has equality but no std::hash, so ExceptSingle has to work with comparison alone.
struct Letter {
    std::string text;
    friend bool operator==(const Letter&, const Letter&) = default;
};

TEST(EnumerableExtensionsTest, ExceptSingleIsASetDifference) {
    // The result is a set: {1, 2, 2, 3, 1} without 1 loses both ones and the second 2, leaving {2,
    // 3}. The order is that of first appearance, so {3, 2, 3} gives {3, 2} although it holds no 1.
    const std::pair<Ints, Ints> cases[] = {
        {{1, 2, 2, 3, 1}, {2, 3}},
        {{1, 1}, {}},
        {{3, 2, 3}, {3, 2}},
        {{}, {}},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(input));
        EXPECT_EQ(ExceptSingle(input, 1), expected);
    }
    // Elements without a hash keep the same rule.
    const std::vector<Letter> letters{{"a"}, {"b"}, {"a"}, {"c"}, {"b"}};
    EXPECT_EQ(ExceptSingle(letters, Letter{"c"}), (std::vector<Letter>{{"a"}, {"b"}}));
}

TEST(EnumerableExtensionsTest, ComposeAppliesTheMapToTheWholeSequence) {
    // The map gets the whole vector in one call and may return another type, here the lengths of
    // the words.
    auto sizes = Compose(Strings{"ab", "c"}, [](const Strings& words) {
        Ints lengths;
        for (const auto& w : words) lengths.push_back(static_cast<int>(w.size()));
        return lengths;
    });
    EXPECT_EQ(sizes, (Ints{2, 1}));
}

TEST(TimeSpanExtensionsTest, StripMillisecondsKeepsHoursMinutesAndSeconds) {
    using namespace std::chrono;
    using Seconds = duration<double>;
    // Whole days are dropped along with the fraction: 26 hours and 1.5 seconds become 2 hours and
    // 1 second. Negative spans are cut toward zero, so -1.7 gives -1 and not -2.
    const std::pair<Seconds, Seconds> cases[] = {
        {hours(26) + Seconds(1.5), hours(2) + seconds(1)},
        {hours(24) + hours(2) + minutes(3) + Seconds(4.567), hours(2) + minutes(3) + seconds(4)},
        {Seconds(59.999), seconds(59)},
        {Seconds(-0.7), seconds(0)},
        {Seconds(-1.7), seconds(-1)},
        {-(hours(25) + minutes(1) + Seconds(2.5)), -(hours(1) + minutes(1) + seconds(2))},
        {Seconds(0), seconds(0)},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input.count());
        // This comparison takes -0.0 and 0.0 as equal, so the sign of a zero cut from -0.7 doesn't
        // matter.
        EXPECT_DOUBLE_EQ(TimeSpanExtensions::StripMilliseconds(input).count(), expected.count());
    }
}

}  // namespace
}  // namespace Korvane::Generic::PlindraxLanguage
