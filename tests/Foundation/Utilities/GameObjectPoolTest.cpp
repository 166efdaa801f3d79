/*
 * Checks a pool that hands out copies of a prefab. The fixture's prefab numbers its copies with a
 * counter in the fixture, so a name tells which copy a test holds and the counter tells how many
 * were built. The tests retrieve and release copies and compare them with the container's
 * children, which stand in the order they were made.
 */
#include "Foundation/Utilities/GameObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/EngineErrors.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Generic {
namespace {

using Engine::GameObject;

class GameObjectPoolTest : public ::testing::Test {
protected:
    // The builder captures the fixture, so the prefab can build copies only while the fixture
    // lives.
    Engine::Prefab Entry() {
        return Engine::Prefab("Entry", [this](GameObject& root) {
            root.SetName("Entry " + std::to_string(made++));
            root.CreateChild("Label");
        });
    }

    int made = 0;
    Engine::Host host;
    // Initialised from host, so it must stay declared after it.
    std::shared_ptr<GameObject> container = host.CreateObject("List");
};

TEST_F(GameObjectPoolTest, MakesTheInitialCopiesUnderTheContainer) {
    GameObjectPool pool(Entry(), container, 30);
    ASSERT_EQ(container->Children().size(), 30u);
    EXPECT_EQ(container->Children().front()->Name(), "Entry 0");
    EXPECT_NE(container->Children().front()->FindChild("Label"), nullptr);
    for (const auto& child : container->Children()) EXPECT_TRUE(child->ActiveSelf());
}

TEST_F(GameObjectPoolTest, HandsOutTheFirstMadeFreeCopy) {
    GameObjectPool pool(Entry(), container, 3);
    const auto first = pool.Retrieve();
    const auto second = pool.Retrieve();
    EXPECT_EQ(first, container->Children()[0]);
    EXPECT_EQ(second, container->Children()[1]);
    // Copies 0 and 2 are free now. Copy 0 was made earlier, so it comes out before copy 2.
    pool.Release(first);
    EXPECT_EQ(pool.Retrieve(), first);
    EXPECT_EQ(pool.Retrieve(), container->Children()[2]);
    EXPECT_EQ(made, 3);
}

TEST_F(GameObjectPoolTest, MakesANewCopyWhenNoneIsFree) {
    GameObjectPool pool(Entry(), container, 1);
    pool.Retrieve();
    const auto extra = pool.Retrieve();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(extra->Parent(), container.get());
    EXPECT_EQ(extra->Name(), "Entry 1");
}

TEST_F(GameObjectPoolTest, AfterReleasingAllTheFirstMadeCopyComesFirstAgain) {
    GameObjectPool pool(Entry(), container, 30);
    std::vector<std::shared_ptr<GameObject>> used;
    // One more than the 30 made up front, so the last call builds copy 30 and made ends at 31.
    for (int i = 0; i < 31; ++i) used.push_back(pool.Retrieve());
    pool.ReleaseAll();
    EXPECT_EQ(pool.Retrieve(), used[0]);
    EXPECT_EQ(pool.Retrieve(), used[1]);
    EXPECT_EQ(made, 31);
}

TEST_F(GameObjectPoolTest, AnObjectItDidNotMakeJoinsAsAFreeOne) {
    GameObjectPool pool(Entry(), container, 0);
    const auto stranger = host.CreateObject("Stranger");
    pool.Release(stranger);
    EXPECT_EQ(pool.Retrieve(), stranger);
    EXPECT_EQ(made, 0);
}

TEST_F(GameObjectPoolTest, NeverSwitchesCopiesOnOrOff) {
    GameObjectPool pool(Entry(), container, 2);
    const auto entry = pool.Retrieve();
    entry->SetActive(false);
    pool.Release(entry);
    EXPECT_FALSE(pool.Retrieve()->ActiveSelf());
}

TEST_F(GameObjectPoolTest, NeedsItsContainerToMakeCopies) {
    GameObjectPool pool(Entry(), container, 0);
    // The fixture still holds the destroyed container for the first check and has dropped its
    // handle for the second. Both must fail with the same error.
    container->DestroyImmediate();
    EXPECT_THROW(pool.Retrieve(), Engine::DestroyedObjectError);
    container.reset();
    EXPECT_THROW(pool.Retrieve(), Engine::DestroyedObjectError);
}

}  // namespace
}  // namespace Korvane::Generic
