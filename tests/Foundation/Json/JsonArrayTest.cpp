/*
 * Checks the typed view that JsonArray gives of a JSON array: reading and iterating elements,
 * writing through nested wrappers, searching and adding. Elements that are arrays or objects come
 * out as wrappers on the node inside the document, so a change to one shows in the whole.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Foundation/Json/Extensions.h"
#include "Foundation/Json/JsonArray.h"

namespace Korvane::Json {
namespace {

using namespace std::chrono;

TEST(JsonArrayTest, ReadsElementsAsTheirType) {
    auto numbers = JsonArray<int>::FromJson("[1,2,3]");
    EXPECT_EQ(numbers[2], 3);
    std::vector<int> all(numbers.begin(), numbers.end());
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    EXPECT_THROW(numbers[3], IndexOutOfRangeException);
    // An element of the wrong kind is a serialization error, while a text whose root is no array
    // is a reader error.
    EXPECT_THROW(JsonArray<int>::FromJson(R"(["a"])")[0], JsonSerializationException);
    EXPECT_THROW(JsonArray<int>::FromJson(R"({"a":1})"), JsonReaderException);
}

TEST(JsonArrayTest, NestedArraysAndObjectsWrapTheirNodes) {
    auto grid = JsonArray<JsonArray<int>>::FromJson(R"([[1],[2,3]])");
    EXPECT_EQ(grid[1][1], 3);
    grid[0].Add(9);
    EXPECT_EQ(grid.ToString(), "[[1,9],[2,3]]");

    auto objects = JsonArray<JsonObject>::FromJson(R"([{"a":1}])");
    objects[0].Add("b", 2);
    EXPECT_EQ(objects.ToString(), R"([{"a":1,"b":2}])");
}

TEST(JsonArrayTest, ContainsFindsObjectsByIdentity) {
    auto array = JsonArray<JsonObject>::Create();
    auto held = JsonObject::Create().Add("a", 1);
    array.Add(held);
    EXPECT_TRUE(array.Contains(held));
    EXPECT_FALSE(array.Contains(JsonObject::Create().Add("a", 1)));
    // array[0] is a new wrapper, yet it counts as held because it stands for the same node; equal
    // content alone does not.
    EXPECT_TRUE(array.Contains(array[0]));
}

TEST(JsonArrayTest, ContainsComparesTextsExactlyAndDatesByDay) {
    auto texts = Extensions::EnumerableExtensions::ToJsonArray<std::string>(std::vector<std::string>{"Hola", "b"});
    EXPECT_TRUE(texts.Contains(std::string("Hola")));
    EXPECT_FALSE(texts.Contains(std::string("hola")));

    TimePoint morning = sys_days(year(2021) / 6 / 1) + hours(8);
    auto dates = JsonArray<TimePoint>::Create().Add(morning);
    // 20:00 is still the same day as 08:00, while 24 hours later is 08:00 on the next day.
    EXPECT_TRUE(dates.Contains(TimePoint(morning + hours(12))));
    EXPECT_FALSE(dates.Contains(TimePoint(morning + hours(24))));
}

TEST(JsonArrayTest, AddingNullWritesJsonNull) {
    // An array writes an absent value as null, where JsonObject's Add refuses one.
    EXPECT_EQ(JsonArray<Maybe<int>>::Create().Add(Maybe<int>()).Add(Maybe<int>(2)).ToString(), "[null,2]");
}

}  // namespace
}  // namespace Korvane::Json
