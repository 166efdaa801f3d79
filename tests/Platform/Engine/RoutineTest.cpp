/*
 * Checks how routines advance with the frames: when a wait ends, how a nested routine hands
 * control back, and what stops or fails a routine. A routine runs to its first wait as soon as it
 * is started, and later parts run inside RunFrame, so the log shows which frame resumed it.
 * Routines started by a component also end with its object's destruction or deactivation.
 */
#include "Platform/Engine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Engine/CapturedErrors.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Engine {
namespace {

using Log = std::vector<std::string>;

// The log is kept by reference across the waits, so it has to outlive the host that resumes the
// routine.
Routine Steps(Log& log, double seconds) {
    log.push_back("begin");
    co_await WaitSeconds{seconds};
    log.push_back("after wait");
    co_await NextFrame{};
    log.push_back("next frame");
}

TEST(RoutineTest, RunsToItsFirstWaitAtOnceAndEndsEachWaitOnTheFirstFrameAfterIt) {
    Log log;
    Host host;
    auto routine = host.StartRoutine(Steps(log, 0.5));
    EXPECT_EQ(log, (Log{"begin"}));
    host.RunFrame(0.25f);
    EXPECT_EQ(log.size(), 1u);
    host.RunFrame(0.25f);
    // Two frames of 0.25 reach the 0.5 exactly, which is enough to end the wait. The wait for the
    // next frame starts only now, so it does not end within this same frame.
    EXPECT_EQ(log, (Log{"begin", "after wait"}));
    EXPECT_TRUE(routine.IsRunning());
    host.RunFrame(0.25f);
    EXPECT_EQ(log, (Log{"begin", "after wait", "next frame"}));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(host.RunningRoutines(), 0u);
}

TEST(RoutineTest, AWaitOfNoTimeLastsUntilTheNextFrame) {
    Log log;
    Host host;
    host.RunFrame(0.1f);
    host.StartRoutine(Steps(log, 0.0));
    EXPECT_EQ(log.size(), 1u);
    // Even a frame in which no time passes ends a wait of zero seconds, but starting the routine
    // does not.
    host.RunFrame(0.0f);
    EXPECT_EQ(log, (Log{"begin", "after wait"}));
}

TEST(RoutineTest, WaitsForANestedRoutineAndGoesOnWhenItEnds) {
    Log log;
    Host host;
    auto outer = [](Log& log) -> Routine {
        log.push_back("outer");
        // The log is passed as an argument instead of being captured, since a coroutine keeps its
        // parameters but not the closure it was called through.
        co_await [](Log& log) -> Routine {
            log.push_back("inner");
            co_await WaitSeconds{0.2};
            log.push_back("inner done");
        }(log);
        log.push_back("outer done");
    };
    host.StartRoutine(outer(log));
    EXPECT_EQ(log, (Log{"outer", "inner"}));
    host.RunFrame(0.1f);
    host.RunFrame(0.1f);
    // The outer routine goes on in the same frame in which the inner one ends, without losing a
    // frame in between.
    EXPECT_EQ(log, (Log{"outer", "inner", "inner done", "outer done"}));
}

TEST(RoutineTest, WaitsUntilAConditionHolds) {
    Log log;
    Host host;
    bool ready = false;
    host.StartRoutine([](Log& log, bool& ready) -> Routine {
        co_await WaitUntil{[&ready] { return ready; }};
        log.push_back("ready");
    }(log, ready));
    host.RunFrame(0.1f);
    EXPECT_TRUE(log.empty());
    ready = true;
    host.RunFrame(0.1f);
    EXPECT_EQ(log, (Log{"ready"}));
}

TEST(RoutineTest, AStoppedRoutineNeverResumesAlsoWhenItStopsItself) {
    Log log;
    Host host;
    auto stopped = host.StartRoutine(Steps(log, 0.1));
    stopped.Stop();
    RoutineHandle self;
    self = host.StartRoutine([](Log& log, RoutineHandle& self) -> Routine {
        // The handle is assigned only after StartRoutine returns, so the routine has to wait a
        // frame before it can use it.
        co_await NextFrame{};
        self.Stop();
        // Stopping itself does not cut the routine off at that point: it runs on to its next wait
        // and is not resumed from there.
        log.push_back("stopped itself");
        co_await NextFrame{};
        log.push_back("never");
    }(log, self));
    host.RunFrame(0.2f);
    host.RunFrame(0.2f);
    EXPECT_EQ(log, (Log{"begin", "stopped itself"}));
    EXPECT_FALSE(self.IsRunning());
}

TEST(RoutineTest, ReportsAnErrorThrownInANestedRoutineAndEndsTheRoutine) {
    Testing::CapturedErrors errors;
    Log log;
    Host host;
    auto handle = host.StartRoutine([](Log& log) -> Routine {
        // The exception leaves the inner routine through this await, so the outer one ends here
        // too, and the error is reported once, not twice.
        co_await []() -> Routine {
            co_await NextFrame{};
            throw std::runtime_error("broken step");
        }();
        log.push_back("never");
    }(log));
    host.RunFrame(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_EQ(errors.Count(), 1u);
    EXPECT_EQ(errors.Message(0), "broken step");
}

class Owner : public Component {
public:
    explicit Owner(Log& log) : log_(log) {}
    RoutineHandle Begin() { return StartRoutine(Run()); }

private:
    Routine Run() {
        // The loop has no end of its own, so the routine stops only when something else ends it.
        for (int i = 0;; ++i) {
            log_.push_back("tick " + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Log& log_;
};

TEST(RoutineTest, ARoutineOfAComponentEndsWithItsObjectOrWhenTheObjectIsDeactivated) {
    struct Case {
        std::string name;
        void (*end)(GameObject&);
        Log expected;
    };
    const Case cases[] = {
        // Destruction waits for the end of the frame, whose routines still run.
        {"destroyed", [](GameObject& o) { o.Destroy(); }, {"tick 0", "tick 1", "tick 2"}},
        {"destroyed at once", [](GameObject& o) { o.DestroyImmediate(); }, {"tick 0", "tick 1"}},
        {"deactivated", [](GameObject& o) { o.SetActive(false); }, {"tick 0", "tick 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Host host;
        auto object = host.CreateObject("Owner");
        auto owner = object->AddComponent<Owner>(log);
        auto handle = owner->Begin();
        host.RunFrame(0.1f);
        c.end(*object);
        host.RunFrame(0.1f);
        host.RunFrame(0.1f);
        // Reactivating the object must not revive the routine: the deactivated case still expects
        // no tick after "tick 1".
        object->SetActive(true);
        host.RunFrame(0.1f);
        EXPECT_EQ(log, c.expected);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST(RoutineTest, IsNotStartedOnAnInactiveObject) {
    Log log;
    Host host;
    auto object = host.CreateObject("Owner");
    auto owner = object->AddComponent<Owner>(log);
    object->SetActive(false);
    // The refused start gives a handle that is not running, and the missing "tick 0" shows that
    // the body was not entered at all.
    EXPECT_FALSE(owner->Begin().IsRunning());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace Korvane::Engine
