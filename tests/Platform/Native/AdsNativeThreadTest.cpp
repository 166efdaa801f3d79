/*
 * Posts three tasks to a native thread and checks their order, their thread and that a throwing
 * task does not stop the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Platform/Native/AdsNativeThread.h"

namespace Korvane::Native {
namespace {

TEST(AdsNativeThreadTest, RunsWorkInOrderOnItsOwnThreadAndSurvivesWorkThatThrows) {
    AdsNativeThread thread;
    std::vector<int> ran;
    std::vector<bool> onThread;
    for (int i = 0; i < 3; ++i) {
        thread.Post([&, i] {
            ran.push_back(i);
            onThread.push_back(thread.IsCurrent());
            if (i == 1) throw std::runtime_error("native failure");
        });
    }
    // The tasks write to the vectors by reference, so they must be finished before the vectors are
    // read.
    thread.Flush();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(onThread, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(thread.IsCurrent());
}

}  // namespace
}  // namespace Korvane::Native
