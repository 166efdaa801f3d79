/*
 * Draws a thousand UUIDs and checks that each is 36 lowercase characters with version digit 4 and
 * a variant digit of 8, 9, a or b, and that none repeats.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "Platform/Uuid.h"

namespace Korvane {
namespace {

TEST(UuidTest, NewUuidsAreRandomVersionFourInTheirTextForm) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        auto uuid = NewUuid();
        ASSERT_EQ(uuid.size(), 36u);
        ASSERT_TRUE(std::regex_match(uuid, form)) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

}  // namespace
}  // namespace Korvane
