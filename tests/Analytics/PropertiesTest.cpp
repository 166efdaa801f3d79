/*
 * Pins down how a property bag behaves as an ordered list of unique keys: merging, adding,
 * reading, copying, logging and comparing. Most tests build bags from literal entry lists and
 * compare them through Entries, because the bag's own equality ignores order and accepts extra
 * keys on the right. The kind of a value counts everywhere, so the integer 1 and the
 * floating-point 1.0 are different values. The log and ToText, on the other hand, turn values into
 * text, where that difference can vanish.
 */
#include "Analytics/Data/Properties.h"

#include <gtest/gtest.h>

#include <limits>

#include "Foundation/Collections/Map.h"

namespace Korvane::Analytics::Data {
namespace {

using Map = Properties::Map;

// The entries in order, so that a test sees the order and the kinds, not only the one-way equality.
Map Entries(const Properties& bag) {
    return Map(bag.begin(), bag.end());
}

TEST(PropertiesTest, MergeKeepsThisBagsOrderAndLetsTheArgumentWin) {
    struct Case {
        const char* name;
        Map first;
        Map second;
        Map merged;
    };
    // In "overlap", b exists on both sides: it keeps its second place but takes the value 3, and
    // the new key c goes to the end. An explicit none is a value like the others, so it replaces
    // "x" instead of being skipped.
    const Case cases[] = {
        {"overlap", {{"a", 1}, {"b", 2}}, {{"b", 3}, {"c", 4}}, {{"a", 1}, {"b", 3}, {"c", 4}}},
        {"with an empty bag", {{"a", 1}, {"b", 2}}, {}, {{"a", 1}, {"b", 2}}},
        {"into an empty bag", {}, {{"b", 3}, {"a", 1}}, {{"b", 3}, {"a", 1}}},
        {"the same value", {{"a", "x"}}, {{"a", "x"}}, {{"a", "x"}}},
        {"another kind of value", {{"a", 1}}, {{"a", 1.0}}, {{"a", 1.0}}},
        {"none wins too", {{"a", "x"}, {"b", true}}, {{"a", std::monostate{}}}, {{"a", std::monostate{}}, {"b", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Properties first(c.first);
        // Merged once from a plain entry list and once from a bag, which must give the same
        // result.
        EXPECT_EQ(Entries(first.Merge(c.second)), c.merged);
        EXPECT_EQ(Entries(first.Merge(Properties(c.second))), c.merged);
        EXPECT_EQ(Entries(first), Properties(c.first).Data()) << "the bag merged into is left as it was";
    }
}

TEST(PropertiesTest, AddReplacesAValueInItsPlaceAndAConstructedBagKeepsTheLastOfARepeatedKey) {
    Properties bag;
    bag.Add("a", 1);
    bag.Add("b", "two");
    // The second value for a is of another kind, yet a stays ahead of b: replacing neither moves
    // the key nor keeps the old kind.
    bag.Add("a", "one");
    EXPECT_EQ(Entries(bag), (Map{{"a", "one"}, {"b", "two"}}));
    // k takes the place of its first entry and the value of its last: k=1, j=2, k=3 becomes k=3,
    // j=2.
    EXPECT_EQ(Entries(Properties(Map{{"k", 1}, {"j", 2}, {"k", 3}})), (Map{{"k", 3}, {"j", 2}}));
}

TEST(PropertiesTest, ReadingAnAbsentKeyFailsWithTheMapsMissingKeyError) {
    Properties bag(Map{{"a", "x"}});
    EXPECT_EQ(bag["a"], PropertyValue("x"));
    EXPECT_TRUE(bag.ContainsKey("a"));
    EXPECT_FALSE(bag.ContainsKey("b"));
    // Reading with the subscript does not insert a default as std::map would; callers that are
    // unsure have to ask ContainsKey first.
    EXPECT_THROW(bag["b"], Collections::KeyNotFoundError);
}

TEST(PropertiesTest, CopiesAndEmptyBagsAreNewBags) {
    auto empty = Properties::Empty();
    // If Empty handed out one shared bag, this x would show up in the next one.
    empty.Add("x", 1);
    EXPECT_FALSE(Properties::Empty().ContainsKey("x"));

    Properties bag(Map{{"a", 1}});
    // Both the entry list and the copied bag are changed below, and the original must still hold
    // only a.
    auto data = bag.Data();
    data.emplace_back("b", 2);
    auto copy = Properties::From(bag);
    copy.Add("c", 3);
    EXPECT_EQ(Entries(bag), (Map{{"a", 1}}));
}

TEST(PropertiesTest, TheLogWritesEveryEntryOnALineOfItsOwnInOrder) {
    struct Case {
        const char* name;
        Map entries;
        const char* log;
    };
    // Each line ends in a line break, the last one too, and an empty bag gives no text at all. A
    // none value leaves nothing after "Value: ", but the space before it stays.
    const Case cases[] = {
        {"empty", {}, ""},
        {"texts", {{"from", "dashboard"}, {"turn_number", "3"}},
         "Key: from - Value: dashboard\nKey: turn_number - Value: 3\n"},
        {"other kinds", {{"n", 42}, {"p", 0.5}, {"f", false}, {"z", std::monostate{}}},
         "Key: n - Value: 42\nKey: p - Value: 0.5\nKey: f - Value: false\nKey: z - Value: \n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Properties(c.entries).GetLog(), c.log);
    }
}

TEST(PropertiesTest, ValueTextsAreTheSameWhateverTheNumber) {
    struct Case {
        PropertyValue value;
        const char* text;
    };
    // A whole floating-point number loses its point, so 2.0 reads "2" just like an integer. The
    // lowest 64-bit integer has no positive counterpart, so a conversion that negates first would
    // overflow on it.
    const Case cases[] = {
        {0.1, "0.1"},
        {2.0, "2"},
        {-1.25, "-1.25"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {true, "true"},
        {std::string("é ü"), "é ü"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToText(c.value), c.text);
    }
}

TEST(PropertiesTest, EqualityOnlyAsksThatEveryKeyOfTheLeftBagIsInTheRightOneWithAnEqualValue) {
    struct Case {
        const char* name;
        Map left;
        Map right;
        bool equal;
    };
    // The relation is not symmetric: {a} equals {a, b}, but {a, b} does not equal {a}. An empty
    // left bag therefore equals every bag, and swapping the operands can change the answer.
    const Case cases[] = {
        {"subset", {{"a", 1}}, {{"a", 1}, {"b", 2}}, true},
        {"superset", {{"a", 1}, {"b", 2}}, {{"a", 1}}, false},
        {"other order", {{"a", 1}, {"b", 2}}, {{"b", 2}, {"a", 1}}, true},
        {"other value", {{"a", 1}}, {{"a", 2}}, false},
        {"same number, other kind", {{"a", 1}}, {{"a", 1.0}}, false},
        {"text against number", {{"a", "1"}}, {{"a", 1}}, false},
        {"empty left", {}, {{"a", 1}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Properties(c.left) == Properties(c.right), c.equal);
        // Inequality has to stay the exact negation of the same one-way test, with the operands in
        // the same order.
        EXPECT_EQ(Properties(c.left) != Properties(c.right), !c.equal);
    }
}

}  // namespace
}  // namespace Korvane::Analytics::Data
