/*
 * Checks how placeholders in a text are replaced by positional values, named values and
 * translations, and how a combined parameter map feeds the same parser. The replacement tests are
 * tables of cases that run through one helper, which builds the maps, parses the text and returns
 * the result for comparison. The expected strings fix the rules: a placeholder without a value
 * stays as written, a substituted parameter value is not searched again, and a translation's own
 * text is searched, up to a fixed depth. The remaining tests cover the description of a single
 * placeholder and the builder that stores positional values under keys such as @%1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Localization/MixedParams.h"
#include "Foundation/Localization/ValueParser.h"

namespace Korvane::Translation {
namespace {

// The named values are optional, so that a case written with {} passes no map at all, which is a
// different input from an empty map.
struct FillCase {
    std::string name;
    std::string text;
    std::vector<TranslationMap::Entry> translations;
    std::optional<std::vector<Parameters::Entry>> named;
    std::vector<ParameterValue> positional;
    std::string expected;
};

// Both maps stay in local variables because the parser gets them as a reference and a raw pointer,
// so they have to outlive the call. A case without named values passes a null pointer.
std::string Fill(const FillCase& c) {
    auto keys = TranslationMap::Of(c.translations);
    auto named = c.named ? Parameters::Of(*c.named) : nullptr;
    return ValueParser::With(c.text).Parse(*keys, named.get(), c.positional);
}

TEST(ValueParserTest, FillsPositionalNamedAndTranslationPlaceholders) {
    // Positions count from one, and a position that finds no value is looked up by its whole text
    // among the named values: with one positional value, @%2 takes the value named "@%2".
    // Translation ids are matched in upper case, so {#tid_hello} finds TID_HELLO, while plain
    // names keep their case. In {a{b} the second brace starts the placeholder, so only {b} is
    // replaced and {aB is left.
    const std::vector<FillCase> cases = {
        {"positional", "@%1 of @%2", {}, {}, {3, 10}, "3 of 10"},
        {"position past the list", "@%3", {}, {}, {1, 2}, "@%3"},
        {"named", "Hi {user}", {}, {{{"user", "Ann"}}}, {}, "Hi Ann"},
        {"names are case-sensitive", "Hi {user}", {}, {{{"User", "Ann"}}}, {}, "Hi {user}"},
        {"translation and positional", "{#tid_hello}, @%1", {{"TID_HELLO", "Hello"}}, {}, {"Ann"}, "Hello, Ann"},
        {"a translation's own placeholders",
         "{#TID_WRAP}!",
         {{"TID_WRAP", "Dear @%1 {title}"}},
         {{{"title", "Sir"}}},
         {"Ann"},
         "Dear Ann Sir!"},
        {"missing translation does not fall back to a named value",
         "{#TID_MISSING}",
         {},
         {{{"TID_MISSING", "x"}, {"#TID_MISSING", "y"}}},
         {},
         "{#TID_MISSING}"},
        {"twelve placeholders without values",
         "@%1 @%2 @%3 @%4 @%5 @%6 @%7 @%8 @%9 @%10 {a} {#TID_B}",
         {},
         {},
         {},
         "@%1 @%2 @%3 @%4 @%5 @%6 @%7 @%8 @%9 @%10 {a} {#TID_B}"},
        {"not placeholders",
         "{} { a } @% @%x {a b} {a{b}",
         {},
         {{{"b", "B"}, {"a b", "x"}, {" a ", "x"}}},
         {},
         "{} { a } @% @%x {a b} {aB"},
        {"a name ends at unicode white space",
         "{a\u00a0b} {a\u3000b} {naïve}",
         {},
         {{{"naïve", "ok"}}},
         {},
         "{a\u00a0b} {a\u3000b} ok"},
        {"position zero", "@%0", {}, {}, {"x"}, "@%0"},
        {"position zero by its text", "@%0", {}, {{{"@%0", "z"}}}, {"x"}, "z"},
        {"positional by its text when past the list", "@%2/@%1", {}, {{{"@%2", "two"}}}, {"one"}, "two/one"},
        {"a number too large for 32 bits", "@%99999999999", {}, {{{"@%99999999999", "big"}}}, {"x"}, "big"},
        {"leading zeros", "@%001", {}, {}, {"first"}, "first"},
        {"a lone mark is a name", "{#}", {}, {{{"#", "hash"}}}, {}, "hash"},
        {"doubled braces", "{{name}}", {}, {{{"name", "N"}}}, {}, "{N}"},
        {"values of other types", "@%1 @%2 @%3 @%4", {}, {}, {-7, 2.5, true, 'c'}, "-7 2.5 True c"},
    };
    for (const auto& c : cases) {
        // The trace adds the case name to a failure, which would otherwise show only the two
        // strings.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fill(c), c.expected);
    }
}

TEST(ValueParserTest, SubstitutedValuesAreNeverSearchedAgain) {
    // Each value here looks like a placeholder that could be filled, so a second pass over the
    // result would change it. For "@%1 vs @%2" with the values "@%2" and "Bob", such a pass would
    // give "Bob vs Bob".
    const std::vector<FillCase> cases = {
        {"a player name holding a named placeholder", "Hi @%1", {}, {{{"user", "Evil"}}}, {"{user}"}, "Hi {user}"},
        {"a player name holding a positional placeholder", "@%1 vs @%2", {}, {}, {"@%2", "Bob"}, "@%2 vs Bob"},
        {"a named value holding a translation id",
         "{name}",
         {{"TID_SECRET", "s"}},
         {{{"name", "{#TID_SECRET}"}}},
         {},
         "{#TID_SECRET}"},
        {"a named value holding itself", "{me}", {}, {{{"me", "{me}"}}}, {}, "{me}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fill(c), c.expected);
    }
}

TEST(ValueParserTest, TranslationsThatNameEachOtherEnd) {
    // Each expansion of TID_LOOP leaves one "a" and the same placeholder again, so the number of
    // letters equals the number of levels expanded. The case with two ids spells out eight
    // letters, so it holds only while the depth limit is eight.
    const std::string depthMarks(ValueParser::MaxTranslationDepth, 'a');
    const std::vector<FillCase> cases = {
        {"itself", "{#TID_LOOP}", {{"TID_LOOP", "a{#TID_LOOP}"}}, {}, {}, depthMarks + "{#TID_LOOP}"},
        {"each other", "{#TID_A}", {{"TID_A", "a{#TID_B}"}, {"TID_B", "b{#TID_A}"}}, {}, {}, "abababab{#TID_A}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Fill(c), c.expected);
    }
}

TEST(ValueParserTest, DescribesEachPlaceholderFound) {
    // The first placeholder starts at index 2, after the "x" and the space, and @%12 is four
    // characters long.
    const auto matches = ValueParser::FindPlaceholders("x @%12 {name} {#tid_x}");
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].Index, 2u);
    EXPECT_EQ(matches[0].Length, 4u);

    const auto positional = ValueParser::PlaceholderFrom(matches[0]);
    // The stored position counts from zero, so @%12 gives 11, and a positional placeholder has an
    // empty name.
    EXPECT_EQ(positional, (Placeholder{"@%12", "", 11, false}));
    EXPECT_TRUE(positional.IsPositional());
    EXPECT_FALSE(positional.IsNamed());

    const auto named = ValueParser::PlaceholderFrom(matches[1]);
    EXPECT_EQ(named, (Placeholder{"{name}", "name", Placeholder::InvalidPosition, false}));
    EXPECT_TRUE(named.IsNamedParameter());
    EXPECT_FALSE(named.IsPositional());

    const auto key = ValueParser::PlaceholderFrom(matches[2]);
    // The name loses the # mark but keeps its case. Only the key name is in upper case, which is
    // the form the translations are stored under.
    EXPECT_EQ(key.Name, "tid_x");
    EXPECT_EQ(key.KeyName(), "TID_X");
    EXPECT_TRUE(key.IsTranslationKey);
    EXPECT_FALSE(key.IsNamedParameter());
}

TEST(MixedParamsBuilderTest, CarriesNamedAndPositionalValuesInOneMap) {
    auto params = MixedParamsBuilder::NewInstance().SetNamedValue("name", "Ann").SetPositionalValues({"5"}).Build();
    auto keys = TranslationMap::Empty();
    // No list of positional values is passed here. @%1 is filled because the builder stored "5" in
    // the map under that text.
    EXPECT_EQ(ValueParser::With("{name} has @%1").ParseNamedParameters(*keys, params->GetParameters().get()),
              "Ann has 5");
    EXPECT_EQ(params->GetParameters()->Get("@%1"), Just(ParameterValue("5")));
}

TEST(MixedParamsBuilderTest, BuiltParamsSeeLaterChangesOfTheBuilder) {
    auto builder = MixedParamsBuilder::NewInstance();
    builder.SetPositionalValues({"a", "b"});
    auto params = builder.Build();
    // The second list is shorter than the first and overwrites only the keys it covers: @%1
    // becomes "c" while @%2 keeps "b". Setting k twice leaves the later value.
    builder.SetPositionalValues({"c"}).SetNamedValue("k", "v1").SetNamedValue("k", "v2");

    auto map = params->GetParameters();
    EXPECT_EQ(map->Get("@%1"), Just(ParameterValue("c")));
    EXPECT_EQ(map->Get("@%2"), Just(ParameterValue("b")));
    EXPECT_EQ(map->Get("k"), Just(ParameterValue("v2")));
    // The key helper takes the position as it is written in the text, counted from one.
    EXPECT_EQ(MixedParamsBuilder::positionKeyAt(3), "@%3");
}

}  // namespace
}  // namespace Korvane::Translation
