/*
 * Fixes what callers may expect of a string-to-int Map: lookups that report a missing key without
 * adding it, writes that replace, removal that hands back the value, and construction from
 * entries. A map built by ToMap shares its storage with the caller's dictionary, so changes pass
 * both ways.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Foundation/Collections/Map.h"

namespace Korvane::Collections {
namespace {

using TextMap = Map<std::string, int>;

TEST(MapTest, GetOnAMissingKeyIsAbsentAndChangesNothing) {
    auto map = TextMap::Of({Entry::Create(std::string("a"), 1)});
    // The size and key checks after this read would catch a lookup that quietly inserts a default,
    // as the brackets of std::unordered_map do.
    EXPECT_TRUE(map->Get("b").IsAbsent());
    EXPECT_EQ(map->Size(), 1);
    EXPECT_FALSE(map->ContainsKey("b"));
    EXPECT_EQ(map->Get("a"), Just(1));
}

TEST(MapTest, ReadingByIndexAMissingKeyFails) {
    auto map = TextMap::Empty();
    // The result is cast to void because only the throw matters here.
    EXPECT_THROW((void)(*map)["missing"], KeyNotFoundError);
    map->Put("k", 7);
    EXPECT_EQ((*map)["k"], 7);
}

TEST(MapTest, PutReplacesTheValueOfAHeldKey) {
    auto map = TextMap::Empty();
    EXPECT_TRUE(map->IsEmpty());
    map->Put("k", 1);
    map->Put("k", 2);
    EXPECT_EQ(map->Size(), 1);
    EXPECT_EQ(map->At("k"), 2);
    EXPECT_FALSE(map->IsEmpty());
}

TEST(MapTest, RemoveGivesTheValueOnceAndShrinksTheMap) {
    auto map = TextMap::Of({{"a", 1}, {"b", 2}});
    EXPECT_EQ(map->Remove("a"), Just(1));
    EXPECT_EQ(map->Size(), 1);
    // The second removal finds nothing and has to leave the size at 1.
    EXPECT_TRUE(map->Remove("a").IsAbsent());
    EXPECT_EQ(map->Size(), 1);
}

TEST(MapTest, OfKeepsTheLastEntryOfARepeatedKey) {
    auto map = TextMap::Of({{"k", 1}, {"other", 5}, {"k", 2}});
    // Three entries but two keys: the later "k" overwrites the 1 with 2.
    EXPECT_EQ(map->Size(), 2);
    EXPECT_EQ(map->Get("k"), Just(2));
}

TEST(MapTest, ToMapSharesTheWrappedDictionary) {
    auto dictionary = std::make_shared<std::unordered_map<std::string, int>>();
    auto map = TextMap::ToMap(dictionary);
    (*dictionary)["later"] = 3;
    EXPECT_EQ(map->Get("later"), Just(3));
    map->Put("through map", 4);
    EXPECT_EQ(dictionary->at("through map"), 4);
    map->Remove("later");
    EXPECT_FALSE(dictionary->contains("later"));
}

TEST(MapTest, KeysListsEveryHeldKey) {
    auto map = TextMap::Of({{"x", 1}, {"y", 2}, {"z", 3}});
    auto keys = map->Keys();
    // Sorted first, as the test relies on no particular order of the keys.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", "z"}));
}

TEST(MapTest, EntryCreateBuildsAKeyValueRecord) {
    auto entry = Entry::Create(std::string("key"), 9);
    EXPECT_EQ(entry.Key, "key");
    EXPECT_EQ(entry.Value, 9);
    entry.Value = 10;
    EXPECT_EQ(entry, (TextMap::Entry{"key", 10}));
}

}  // namespace
}  // namespace Korvane::Collections
