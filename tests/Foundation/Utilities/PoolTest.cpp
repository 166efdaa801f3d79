/*
 * Checks a pool built from a factory, a deactivating function and a starting count. The fixture's
 * factory keeps each element it makes in a list, so the tests can count them and see which were
 * hidden. Idle elements leave in the order they joined the queue.
 */
#include "Foundation/Utilities/Pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Korvane::Generic {
namespace {

struct Connector {
    int id = 0;
    bool hidden = false;
};

class PoolTest : public ::testing::Test {
protected:
    Pool<std::shared_ptr<Connector>> MakePool(int count) {
        return Pool<std::shared_ptr<Connector>>(
            [this] {
                // The id is the list's size before the push, so the elements are numbered 0, 1, 2
                // in making order.
                made.push_back(std::make_shared<Connector>(Connector{static_cast<int>(made.size())}));
                return made.back();
            },
            [](std::shared_ptr<Connector>& connector) { connector->hidden = true; }, count);
    }

    std::vector<std::shared_ptr<Connector>> made;
};

TEST_F(PoolTest, MakesItsElementsUpFrontWithoutDeactivatingThem) {
    auto pool = MakePool(15);
    ASSERT_EQ(made.size(), 15u);
    for (const auto& connector : made) EXPECT_FALSE(connector->hidden);
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pool.Spawn()->id, i);
    EXPECT_EQ(made.size(), 15u);
    EXPECT_EQ(pool.Spawn()->id, 15);  // none idle: a new one
    EXPECT_EQ(made.size(), 16u);
}

TEST_F(PoolTest, AnElementGivenBackIsDeactivatedAndQueuedBehindTheOthers) {
    auto pool = MakePool(3);
    auto first = pool.Spawn();
    // Elements 1 and 2 are still idle, so element 0 queues behind them and comes out third.
    pool.Despawn(first);
    EXPECT_TRUE(first->hidden);
    EXPECT_EQ(pool.Spawn()->id, 1);
    EXPECT_EQ(pool.Spawn()->id, 2);
    EXPECT_EQ(pool.Spawn(), first);
    EXPECT_EQ(made.size(), 3u);
}

}  // namespace
}  // namespace Korvane::Generic
