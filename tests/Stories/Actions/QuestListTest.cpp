/*
 * Checks how raw quests become the list a player sees, and how copies of a quest carry changes.
 * The first two tests run tables of cases through BuildQuestList, which takes quests, bought ids,
 * a price and coins, and compare ids or flags row by row. The third chains the quest's own copying
 * methods and checks that the source keeps its values.
 */
#include <gtest/gtest.h>

#include "Stories/Actions/FetchQuest.h"

namespace Korvane::Tallorin::Stories::Actions {
namespace {

using Dtos::Quest;
using Dtos::QuestStatus;

Quest Make(std::string id, std::string definition, std::int32_t goal) {
    return Quest{.Id = std::move(id), .DefinitionId = std::move(definition), .Goal = goal};
}

std::vector<std::string> Ids(const QuestList& quests) {
    std::vector<std::string> ids;
    for (const auto& quest : quests) ids.push_back(quest.Id);
    return ids;
}

TEST(QuestListTest, KeepsTheSmallestTextIdOfEachDefinitionInGoalOrderAndMarksOnlyTheLast) {
    struct Case {
        const char* name;
        QuestList quests;
        std::vector<std::string> expected;
    };
    // In the first row definition A has ids 3 and 1, so 1 stays, and B's goal of 300 sorts before
    // A's 500, giving 2, 1. In the second row "10" wins over "9" because the character 1 sorts
    // before 9.
    const Case cases[] = {
        {"one quest per definition", {Make("3", "A", 500), Make("1", "A", 500), Make("2", "B", 300)}, {"2", "1"}},
        {"ids compare as texts", {Make("9", "A", 100), Make("10", "A", 100), Make("5", "B", 50)}, {"5", "10"}},
        {"equal goals keep id order", {Make("c", "C", 200), Make("a", "A", 200), Make("b", "B", 200)},
         {"a", "b", "c"}},
        {"a single quest", {Make("7", "A", 10)}, {"7"}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = FetchQuest::BuildQuestList(c.quests, {}, 50, 0);
        EXPECT_EQ(Ids(list), c.expected);
        for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].CompletesStory, i + 1 == list.size()) << i;
    }
}

TEST(QuestListTest, BoughtAndAffordableFlagsFollowTheBoughtIdsThePriceAndTheCoins) {
    struct Case {
        const char* name;
        std::vector<std::string> bought;
        std::int32_t coins;
        bool isBought;
        bool canBeBought;
    };
    // A bought quest cannot be bought again whatever the coins, and the price is inclusive: 50
    // coins are enough, 49 are not. In the last row q10 is bought, which must not count for q1.
    const Case cases[] = {
        {"bought, many coins", {"q1"}, 500, true, false},
        {"bought, no coins", {"x", "q1"}, 0, true, false},
        {"coins equal to the price", {}, 50, false, true},
        {"one coin less", {}, 49, false, false},
        {"an id that only contains it", {"q10"}, 50, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = FetchQuest::BuildQuestList({Make("q1", "A", 1)}, c.bought, 50, c.coins);
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].IsBought, c.isBought);
        EXPECT_EQ(list[0].CanBeBought, c.canBeBought);
    }
}

TEST(QuestListTest, CopiesLeaveTheOriginalAsItWas) {
    const Quest quest{.Id = "q", .Status = QuestStatus::Claimed};
    // The second call works on the copy made by the first, so the final copy must hold both flags.
    const auto copy = quest.SetIsBought({"q"}).MarkLastAsStoryCompleter();
    EXPECT_FALSE(quest.IsBought);
    EXPECT_FALSE(quest.CompletesStory);
    EXPECT_TRUE(copy.IsBought && copy.CompletesStory);
    EXPECT_TRUE(copy.IsClaimed() && copy.IsCompletedOrClaimed() && !copy.IsCompleted());
    EXPECT_EQ(quest.UpdateQuest({}), quest);
}

}  // namespace
}  // namespace Korvane::Tallorin::Stories::Actions
