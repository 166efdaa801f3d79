/*
 * Drives a host frame by frame and checks which callbacks run, in what order and for which
 * objects. Probe components append to a log the test owns, so a single comparison covers both the
 * calls and their sequence. Time moves only through the deltas passed to RunFrame, which makes
 * delayed calls, timers and physics steps exact to trace. Tests that clear the log after setup do
 * so to drop the callbacks AddComponent triggers at once. Tests that expect exceptions put an
 * error collector in place before the host, so failures are counted while the frame goes on.
 */
#include "Platform/Engine/Host.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/CapturedErrors.h"
#include "Support/Recorder.h"

namespace Korvane::Engine {
namespace {

using Log = std::vector<std::string>;

// Writes every engine callback it receives into a shared log, prefixed with its label.
class Probe : public Component {
public:
    Probe(Log& log, std::string label) : log_(log), label_(std::move(label)) {}
    int updates = 0;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        ++updates;
        Write("Update");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Unfocus"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Unpause"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    // An empty label writes the bare callback name, which suits tests with one probe; label "a"
    // gives "a.Start".
    void Write(const std::string& what) { log_.push_back(label_.empty() ? what : label_ + "." + what); }
    Log& log_;
    std::string label_;
};

TEST(HostTest, CallsTheEngineCallbacksInTheEngineOrder) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto object = host.CreateObject("Object");
    object->AddComponent<Probe>(log, "");
    // On an active object AddComponent runs Awake and OnEnable before it returns, while Start
    // waits for the first frame.
    EXPECT_EQ(log, (Log{"Awake", "OnEnable"}));

    host.RunFrame(0.1f);
    host.RunFrame(0.1f);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update", "Update"}));

    log.clear();
    object->SetActive(false);
    host.RunFrame(0.1f);
    object->SetActive(true);
    host.RunFrame(0.1f);
    object->Destroy();
    EXPECT_FALSE(object->IsDestroyed());  // as in the engine, destruction waits for the end of the frame
    host.RunFrame(0.1f);
    // The frame spent inactive adds nothing, and reactivation brings OnEnable without a second
    // Awake or Start. The second Update belongs to the frame after Destroy: the object still takes
    // part in it and is torn down at its end.
    EXPECT_EQ(log, (Log{"OnDisable", "OnEnable", "Update", "Update", "OnDisable", "OnDestroy"}));
    EXPECT_TRUE(object->IsDestroyed());
    host.RunFrame(0.1f);
    EXPECT_EQ(log.back(), "OnDestroy");
}

TEST(HostTest, AwakesAComponentOfAnInactiveObjectOnlyWhenTheObjectBecomesActive) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto parent = host.CreateObject("Parent");
    // The parent is switched off before the child exists, so the child's own flag stays on and
    // only its ancestor keeps the probe from waking.
    parent->SetActive(false);
    auto child = parent->CreateChild("Child");
    auto probe = child->AddComponent<Probe>(log, "");
    host.RunFrame(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(probe->IsAwake());

    parent->SetActive(true);
    host.RunFrame(0.1f);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(HostTest, UpdatesNoComponentOfAnInactiveObjectNorADisabledComponent) {
    struct Case {
        std::string name;
        // The cases are plain function pointers, so their lambdas can capture nothing and get the
        // objects as arguments.
        void (*makeIdle)(GameObject& parent, GameObject& child, Component& probe);
    };
    const Case cases[] = {
        {"own flag", [](GameObject&, GameObject& child, Component&) { child.SetActive(false); }},
        {"inactive parent", [](GameObject& parent, GameObject&, Component&) { parent.SetActive(false); }},
        {"disabled component", [](GameObject&, GameObject&, Component& probe) { probe.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        Host host;
        auto parent = host.CreateObject("Parent");
        auto child = parent->CreateChild("Child");
        auto probe = child->AddComponent<Probe>(log, "");
        host.RunFrame(0.1f);
        // Proves the probe was running before it is made idle; otherwise the unchanged count below
        // would say nothing.
        ASSERT_EQ(probe->updates, 1);
        c.makeIdle(*parent, *child, *probe);
        host.RunFrame(0.1f);
        host.RunFrame(0.1f);
        EXPECT_EQ(probe->updates, 1);
        EXPECT_FALSE(probe->IsActiveAndEnabled());
        EXPECT_EQ(log.back(), "OnDisable");
    }
}

TEST(HostTest, GivesADisabledComponentItsAwakeButNoEnableAndStartsItWhenEnabled) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto object = host.CreateObject("Object");
    // The object is switched off first, because on an active object AddComponent would enable the
    // probe before SetEnabled(false) could be called.
    object->SetActive(false);
    auto probe = object->AddComponent<Probe>(log, "");
    probe->SetEnabled(false);
    object->SetActive(true);
    host.RunFrame(0.1f);
    // Awake depends on the object's state alone; OnEnable and Start wait for the component's own
    // flag as well.
    EXPECT_EQ(log, (Log{"Awake"}));
    probe->SetEnabled(true);
    host.RunFrame(0.1f);
    EXPECT_EQ(log, (Log{"Awake", "OnEnable", "Start", "Update"}));
}

TEST(HostTest, StartsEveryPendingComponentBeforeTheFirstUpdateOfTheFrame) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto a = host.CreateObject("A");
    auto b = host.CreateObject("B");
    a->AddComponent<Probe>(log, "a");
    b->AddComponent<Probe>(log, "b");
    log.clear();
    host.RunFrame(0.1f);
    // Both Starts come before either Update, so a component's first Update may rely on what
    // another one set up in its Start.
    EXPECT_EQ(log, (Log{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST(HostTest, DestroysTheChildrenWithTheirParent) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto parent = host.CreateObject("Parent");
    auto child = parent->CreateChild("Child");
    parent->AddComponent<Probe>(log, "parent");
    child->AddComponent<Probe>(log, "child");
    log.clear();
    parent->DestroyImmediate();
    // DestroyImmediate does not wait for a frame, and the parent's callbacks finish before the
    // child's begin.
    EXPECT_EQ(log, (Log{"parent.OnDisable", "parent.OnDestroy", "child.OnDisable", "child.OnDestroy"}));
    EXPECT_TRUE(child->IsDestroyed());
    // The test's handle keeps the child readable after destruction, but its links are cut: it has
    // no parent, and asking for its host throws.
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_TRUE(host.ActiveScene().RootObjects().empty());
    EXPECT_THROW(child->Host(), DestroyedObjectError);
}

TEST(HostTest, RunsTheStepsOfAFrameInOrder) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto object = host.CreateObject("Object");
    auto probe = object->AddComponent<Probe>(log, "component");
    // An initial frame gets the probe's Start out of the way, so that the frame under test logs
    // only its Update.
    host.RunFrame(0.1f);
    log.clear();

    auto step = host.AddFrameStep([&] { log.push_back("step"); });
    host.MainThread()->Post([&] { log.push_back("posted"); });
    host.Invoke(0.05, [&] { log.push_back("delayed"); });
    // The lambda takes the log as a parameter and captures nothing: the closure is a temporary
    // that is gone after this statement, while the coroutine keeps its own copy of its parameters.
    // A capture would dangle when the routine resumes.
    host.StartRoutine([](Log& log) -> Routine {
        co_await NextFrame{};
        log.push_back("routine");
    }(log));
    auto timeline = host.Timeline().Subscribe([&](float) { log.push_back("timeline"); });
    host.RunFrame(0.1f);
    // The sources are registered in the same order in which they are expected, except the
    // component, which was there first and still updates last.
    EXPECT_EQ(log, (Log{"step", "posted", "delayed", "routine", "timeline", "component.Update"}));

    step.Dispose();
    timeline.Dispose();
}

TEST(HostTest, TimelineEmitsEachFrameDelta) {
    Host host;
    Testing::Recorder<float> deltas(host.Timeline());
    host.RunFrame(0.25f);
    host.RunFrame(0.5f);
    host.RunFrame(-1.0f);  // a clock going backwards counts as no time
    // These deltas are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(deltas.Values(), (std::vector<float>{0.25f, 0.5f, 0.0f}));
    EXPECT_FALSE(deltas.Ended());
    EXPECT_DOUBLE_EQ(host.Time().TimeAsDouble(), 0.75);
    // The frame whose delta was held to zero still counts as a frame, though it adds nothing to
    // the time.
    EXPECT_EQ(host.Time().FrameCount(), 3u);
}

// Counts its physics steps and notes, at each update, how many came before it.
class Stepper : public Component {
public:
    int steps = 0;
    std::vector<int> stepsAtUpdate;

protected:
    void FixedUpdate() override { ++steps; }
    void Update() override { stepsAtUpdate.push_back(steps); }
};

TEST(HostTest, RunsAsManyPhysicsStepsAsTheFramesTimeHoldsBeforeTheUpdates) {
    Host host;
    auto stepper = host.CreateObject("Stepper")->AddComponent<Stepper>();
    host.RunFrame(0.02f);   // one step
    host.RunFrame(0.01f);   // none yet: the half step waits
    host.RunFrame(0.01f);   // the two halves make one
    host.RunFrame(0.065f);  // three, 0.005 left over
    host.RunFrame(2.0f);    // a long frame is held to a third of a second: sixteen more, with what was left
    // The entries are running totals. With a step of 0.02 seconds, 0.065 holds three steps and
    // leaves 0.005; a third of a second plus that 0.005 is about 0.338, which holds sixteen, so 5
    // becomes 21.
    EXPECT_EQ(stepper->stepsAtUpdate, (std::vector<int>{1, 1, 2, 5, 21}));

    host.Time().SetTimeScale(0.0f);
    host.RunFrame(0.1f);
    EXPECT_EQ(stepper->steps, 21) << "a stopped clock makes no steps";
    // The time scale is restored before the object is switched off, so that only the inactive
    // object can explain the missing steps.
    host.Time().SetTimeScale(1.0f);
    stepper->Object().SetActive(false);
    host.RunFrame(0.1f);
    EXPECT_EQ(stepper->steps, 21) << "an inactive object makes no steps";
}

TEST(HostTest, RunsDelayedCallsAndTimeOperatorsOnTheFrameClock) {
    Host host;
    std::vector<std::int64_t> ticks;
    int calls = 0;
    host.Invoke(0.3, [&] { ++calls; });
    auto timer =
        Rx::Observable<int>::Timer(0.5, host.Scheduler()).Subscribe([&](std::int64_t v) { ticks.push_back(v); });
    // The clock reads 0.25 after this frame, short of both delays. The next one brings it to 0.5,
    // which passes the 0.3 of the call and exactly meets the 0.5 of the timer, so a delay is due
    // once the clock reaches it.
    host.RunFrame(0.25f);
    EXPECT_EQ(calls, 0);
    host.RunFrame(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ticks.size(), 1u);
    host.RunFrame(1.0f);
    EXPECT_EQ(calls, 1);
    timer.Dispose();
}

TEST(HostTest, DeliversAPostFromAnotherThreadOnTheNextFrame) {
    Host host;
    int delivered = 0;
    // The queue handle is fetched on the test's thread and moved into the worker's closure, so the
    // worker itself touches only the queue and not the host.
    std::thread worker([queue = host.MainThread(), &delivered] { queue->Post([&delivered] { ++delivered; }); });
    worker.join();
    // The worker has been joined, so a count of zero shows that Post merely queues the action; it
    // runs on the thread that calls RunFrame.
    EXPECT_EQ(delivered, 0);
    host.RunFrame(0.1f);
    EXPECT_EQ(delivered, 1);
}

TEST(HostTest, APostedActionThatThrowsLeavesTheRestOfTheFramesPostsToRun) {
    Testing::CapturedErrors errors;
    Host host;
    std::vector<int> ran;
    host.MainThread()->Post([&] { ran.push_back(1); });
    host.MainThread()->Post([] { throw std::runtime_error("boom"); });
    host.MainThread()->Post([&] { ran.push_back(3); });
    host.RunFrame(0.1f);
    // Each action fails on its own: the second one's exception is reported once and the third
    // still runs in the same frame.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_EQ(errors.Count(), 1u);
}

TEST(HostTest, StopsAFrameStepThatIsDisposedWhileItRuns) {
    Host host;
    int runs = 0;
    // The handle is declared before the step is added, because the lambda captures it by reference
    // and disposes it during its own run.
    Rx::Disposable step;
    step = host.AddFrameStep([&] {
        ++runs;
        step.Dispose();
    });
    host.RunFrame(0.1f);
    host.RunFrame(0.1f);
    EXPECT_EQ(runs, 1);
}

TEST(HostTest, ReportsAFailingCallbackAndGoesOnWithTheOthers) {
    struct Failing : Component {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    Testing::CapturedErrors errors;
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    // The failing object is created before the good one, so its exception comes before the probe's
    // turn in the update pass.
    host.CreateObject("Bad")->AddComponent<Failing>();
    auto probe = host.CreateObject("Good")->AddComponent<Probe>(log, "");
    host.Invoke(0.0, [] { throw std::runtime_error("broken call"); });
    int later = 0;
    host.Invoke(0.0, [&] { ++later; });
    host.RunFrame(0.1f);
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(later, 1);
    ASSERT_EQ(errors.Count(), 2u);
    // Delayed calls run before the updates in a frame, so the call's error is reported first
    // although the failing component was added earlier.
    EXPECT_EQ(errors.Message(0), "broken call");
    EXPECT_EQ(errors.Message(1), "broken update");
}

TEST(HostTest, SendsFocusPauseAndQuitNoticesToActiveComponents) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    host.CreateObject("Active")->AddComponent<Probe>(log, "active");
    auto idle = host.CreateObject("Idle");
    idle->AddComponent<Probe>(log, "idle");
    idle->SetActive(false);
    // Drops the callbacks of setup, including the OnDisable of the idle probe, so that only the
    // notices remain to compare.
    log.clear();
    Testing::Recorder<bool> focus(host.Application().OnFocusChanged());
    Testing::Recorder<Rx::Unit> quitting(host.Application().OnQuitting());

    host.Application().SetFocus(false);
    host.Application().SetFocus(false);  // no change, no notice
    host.Application().SetPaused(true);
    host.Application().SetFocus(true);
    host.Quit();
    host.Quit();
    // The second Quit sends nothing, and the idle probe receives none of the notices.
    EXPECT_EQ(log, (Log{"active.Unfocus", "active.Pause", "active.Focus", "active.Quit"}));
    // The stream carries changes only: no value arrives on subscribing, and the repeated false is
    // left out.
    EXPECT_EQ(focus.Values(), (std::vector<bool>{false, true}));
    EXPECT_EQ(quitting.Values().size(), 1u);
    EXPECT_TRUE(host.IsQuitting());
}

TEST(HostTest, FindsObjectsByNameAndComponentsByType) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto root = host.CreateObject("Root");
    auto panel = root->CreateChild("Panel");
    auto title = panel->CreateChild("Title");
    title->AddComponent<Probe>(log, "");
    auto hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>(log, "");

    // FindChild takes a path of child names below the object, while Find on the host looks up a
    // bare name at any depth.
    EXPECT_EQ(root->FindChild("Panel/Title"), title);
    EXPECT_EQ(root->FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(host.Find("Title"), title);
    // Lookups skip inactive objects unless the extra argument is true, and the same flag decides
    // whether the hidden probe is counted by type.
    EXPECT_EQ(host.Find("Hidden"), nullptr);
    EXPECT_EQ(host.ActiveScene().Find("Hidden", true), hidden);
    EXPECT_EQ(host.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(host.FindObjectsOfType<Probe>(true).size(), 2u);
    // The search upward begins at the object itself, so the title finds its own probe.
    EXPECT_EQ(title->GetComponentInParent<Probe>(), title->GetComponent<Probe>());
}

TEST(HostTest, ReparentingKeepsTheObjectAndFollowsTheNewParentsActiveFlag) {
    Log log;  // outlives the host, whose teardown still logs
    Host host;
    auto inactive = host.CreateObject("Inactive");
    inactive->SetActive(false);
    auto object = host.CreateObject("Object");
    auto probe = object->AddComponent<Probe>(log, "");
    object->SetParent(inactive.get());
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    // The moved object has left the list of roots, so only its new parent remains there.
    EXPECT_EQ(host.ActiveScene().RootObjects().size(), 1u);
    object->SetParent(nullptr);
    // With no parent, the object's own flag decides again, and that was never switched off.
    EXPECT_TRUE(probe->IsActiveAndEnabled());
    // An object cannot become its own parent, as that would close the hierarchy into a loop.
    EXPECT_THROW(inactive->SetParent(inactive.get()), std::invalid_argument);
}

}  // namespace
}  // namespace Korvane::Engine
