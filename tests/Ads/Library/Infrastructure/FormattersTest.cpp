/*
 * Checks the conversion between JSON text and the library's own property and toggle types. Reading
 * never reports an error to the caller: text that is malformed or of the wrong shape gives an
 * empty result. Writing keeps the order of insertion, so a value written and read back compares
 * equal.
 */
#include <gtest/gtest.h>

#include <string>

#include "Ads/Library/Infrastructure/Formatters.h"

namespace Korvane::Zupo::Scripts::Infrastructure {
namespace {

using Domain::AdProperties;
using Domain::AdPropertyList;

// Only an object at the top level is accepted, and a truncated one gives nothing rather than the
// part already read. The "big" number is 2^64 - 1, beyond a signed 64-bit integer, so it is
// expected as a floating-point value.
TEST(PropertiesFormatterTest, ReadsAJsonObjectInOrderWithArraysAsLists) {
    const struct {
        std::string text;
        AdProperties expected;
    } cases[] = {
        {"", {}},
        {"   \n\t", {}},
        {"not json", {}},
        {"{}", {}},
        {"[1, 2]", {}},
        {"\"text\"", {}},
        {"null", {}},
        {"{\"a\":1", {}},
        {R"({"values":[1,2]})", {{"values", AdPropertyList{1, 2}}}},
        {R"({"z":"last","a":true,"n":null,"f":1.5,"i":-3})",
         {{"z", "last"}, {"a", true}, {"n", nullptr}, {"f", 1.5}, {"i", -3}}},
        {R"({"inner":{"k":"v","l":[]}})", {{"inner", AdProperties{{"k", "v"}, {"l", AdPropertyList{}}}}}},
        {R"({"big":18446744073709551615})", {{"big", 18446744073709551615.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PropertiesFormatter::deserialize(c.text), c.expected);
    }
}

TEST(PropertiesFormatterTest, RefusesNestingDeepEnoughToExhaustTheStack) {
    // A reader that recursed once per bracket would go 100000 levels deep. The whole text must be
    // refused, while the three levels below are still read.
    std::string deep = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    EXPECT_EQ(PropertiesFormatter::deserialize(deep), AdProperties());
    std::string fine = R"({"a":[[[1]]]})";
    EXPECT_EQ(PropertiesFormatter::deserialize(fine).size(), 1u);
}

// The list is taken whole or not at all: ["a", 1] gives an empty list, not one holding "a".
TEST(ToggleFormatterTest, ReadsAJsonArrayOfTexts) {
    using List = std::vector<std::string>;
    const struct {
        std::string text;
        List expected;
    } cases[] = {
        {"", {}},
        {"  ", {}},
        {"not json", {}},
        {"[]", {}},
        {"{}", {}},
        {R"({"a":"b"})", {}},
        {"null", {}},
        {R"(["sdk_user_property_disabled","other"])", {"sdk_user_property_disabled", "other"}},
        {R"(["a", 1])", {}},  // an array that is not all texts is not a toggle list
        {R"(["a")", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToggleFormatter::deserialize(c.text), c.expected);
    }
}

TEST(AdPropertiesTest, WritesCompactJsonInOrderAndAReadableText) {
    // The keys are deliberately not in alphabetical order, so output that sorted them would fail.
    const AdProperties properties{{"b", "x"}, {"a", AdPropertyList{1, true}}, {"m", AdProperties{{"k", nullptr}}}};
    EXPECT_EQ(Domain::ToJson(properties), R"({"b":"x","a":[1,true],"m":{"k":null}})");
    EXPECT_EQ(Domain::ToText(properties), "{b: x, a: [1, true], m: {k: null}}");
    EXPECT_EQ(Domain::ToJson({}), "{}");
    EXPECT_EQ(PropertiesFormatter::deserialize(Domain::ToJson(properties)), properties);
}

}  // namespace
}  // namespace Korvane::Zupo::Scripts::Infrastructure
