/*
 * Pins down the delivery rules of Subject, BehaviorSubject and ReplaySubject: order, changes to
 * the observer list during a delivery, nested pushes, ends, and lifetime. Handlers append to a
 * list, or a Recorder does so, and the test compares that list with the exact expected sequence.
 * The lifetime tests watch a shared_ptr captured by a handler through a weak_ptr, which shows when
 * the handler itself is destroyed. Several handlers use the subject they listen to, by
 * subscribing, disposing, pushing or dropping it while its delivery is still running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Rx/Rx.h"
#include "Support/Recorder.h"

namespace Korvane::Rx {
namespace {

using Testing::Recorder;

TEST(SubjectTest, DeliversToObserversInTheOrderTheyAttached) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
    a.Dispose();
    b.Dispose();
}

TEST(SubjectTest, AnObserverAddedDuringADeliveryMissesThatValue) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Disposable late;
    auto first = subject.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        // The new observer joins while the 1 is still being delivered, so the first value it sees
        // is 2.
        if (v == 1) late = subject.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "first2", "late2"}));
    first.Dispose();
    late.Dispose();
}

TEST(SubjectTest, AnObserverRemovedDuringADeliveryIsSkipped) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // Declared ahead of the first handler, which captures it by reference, but filled only after
    // that handler has attached. The order matters: the handler that disposes must run before the
    // one it removes.
    Disposable second;
    auto first = subject.Subscribe([&](int v) {
        seen.push_back("first" + std::to_string(v));
        second.Dispose();
    });
    second = subject.Subscribe([&](int v) { seen.push_back("second" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1"}));
    EXPECT_FALSE(subject.HasObservers() && second.IsDisposed() == false);
    first.Dispose();
}

TEST(SubjectTest, NestedPushesAreDeliveredDepthFirst) {
    Subject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        // The inner push runs to its end before the outer delivery moves on, so b sees the 2
        // before the 1.
        if (v == 1) subject.OnNext(2);
    });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    a.Dispose();
    b.Dispose();
}

TEST(SubjectTest, DisposingInTheMiddleOfADeliveryStopsItAtOnce) {
    Subject<int> subject;
    std::vector<int> seen;
    // The Do step disposes this variable through a reference. That works because the subject emits
    // nothing while subscribing, so the handle is in place by the first push. Even the value that
    // triggers the disposal must not get past Do, which is why seen stays empty.
    Disposable subscription;
    subscription = subject.AsObservable()
                       .Do([&](int) { subscription.Dispose(); })
                       .Select([](int v) { return v * 10; })
                       .Subscribe([&](int v) { seen.push_back(v); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(SubjectTest, EndsReachCurrentObserversAndLaterOnesAlike) {
    Subject<int> subject;
    Recorder<int> before(subject.AsObservable());
    subject.OnNext(1);
    subject.OnCompleted();
    // Pushed after the end, so it reaches nobody.
    subject.OnNext(2);
    Recorder<int> after(subject.AsObservable());
    EXPECT_EQ(before.Values(), std::vector<int>{1});
    EXPECT_TRUE(before.Completed());
    EXPECT_TRUE(after.Values().empty());
    EXPECT_TRUE(after.Completed());

    Subject<int> failing;
    Recorder<int> early(failing.AsObservable());
    // The subject keeps the error and hands it to an observer that subscribes only afterwards.
    failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    Recorder<int> late(failing.AsObservable());
    EXPECT_EQ(early.ErrorMessage(), "boom");
    EXPECT_EQ(late.ErrorMessage(), "boom");
}

TEST(SubjectTest, ADestroyedSubjectLetsGoOfItsObservers) {
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    Disposable subscription;
    {
        Subject<int> subject;
        subscription = subject.Subscribe([captured](int) {});
        // From here the handler's copy is the only owner, so the weak pointer expires exactly when
        // the handler is destroyed. The subscription handle outlives the subject, yet must not
        // keep the handler alive.
        captured.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired());
    subscription.Dispose();
}

TEST(SubjectTest, ADestroyedSubjectLeavesTheOtherSourcesOfAMergeRunning) {
    Subject<int> kept;
    Recorder<int> merged;
    {
        Subject<int> dropped;
        merged.Attach(dropped.AsObservable().Merge(kept.AsObservable()));
        dropped.OnNext(1);
    }
    kept.OnNext(2);
    EXPECT_EQ(merged.Values(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(merged.Ended());
}

TEST(SubjectTest, AHandlerMayDropTheLastHandleOnTheSubjectItListensTo) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    auto subscription = subject->Subscribe([&](int v) {
        seen.push_back(v);
        // Destroys the subject while its own OnNext is still on the call stack, so the delivery
        // cannot rely on the Subject object after this handler returns.
        subject.reset();
    });
    subject->OnNext(7);
    EXPECT_EQ(seen, std::vector<int>{7});
    subscription.Dispose();
}

// The core outlives a delivery in which its last handle goes, and not longer: the later observers still get the
// value, and everything the subject held is let go afterwards.
TEST(SubjectTest, ASubjectWhoseLastHandleGoesDuringADeliveryFinishesItThenLetsGo) {
    auto subject = std::make_unique<Subject<int>>();
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    std::vector<std::string> seen;
    auto dropping = subject->Subscribe([&](int v) {
        seen.push_back("first " + std::to_string(v));
        subject.reset();
    });
    auto later = subject->Subscribe([&, captured](int v) {
        // This handler owns a copy of the pointer that watch observes, so an expired watch here
        // would mean the handler was destroyed before its call had finished.
        seen.push_back("later " + std::to_string(v) + (watch.expired() ? " after the subject went" : ""));
    });
    captured.reset();
    subject->OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "later 1"}));
    EXPECT_TRUE(watch.expired());
    dropping.Dispose();
    later.Dispose();
}

// The last handle goes inside a handler that first pushes again and ends the subject through it.
TEST(SubjectTest, NestedPushesAndTheEndStillArriveWhenTheLastHandleGoesInAHandler) {
    using Kind = std::pair<Observer<int>, Observable<int>>;
    // Each factory returns only the two ends of a local subject. The subject object is gone by the
    // time the pair is used, so in and out are the handles that the test can drop.
    const std::pair<std::string, std::function<Kind()>> kinds[] = {
        {"Subject",
         [] {
             Subject<int> s;
             return Kind{s.AsObserver(), s.AsObservable()};
         }},
        {"BehaviorSubject",
         [] {
             BehaviorSubject<int> s(0);
             return Kind{s.AsObserver(), s.AsObservable()};
         }},
        {"ReplaySubject",
         [] {
             ReplaySubject<int> s;
             return Kind{s.AsObserver(), s.AsObservable()};
         }},
    };
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        auto [in, out] = make();
        // The captures are spelled out as new references because C++17 does not let a lambda
        // capture structured bindings directly.
        auto dropping = out.Subscribe([&in = in, &out = out](int v) {
            // Values other than 1 are passed over: the BehaviorSubject sends its 0 on subscribing,
            // and the nested 2 comes back to this same handler, when in and out have already been
            // emptied.
            if (v != 1) return;
            // Moves the observer into a local and leaves an empty one behind, so the handle dies
            // when this handler returns, with the outer push of 1 still under way.
            Observer<int> last = std::exchange(in, Observer<int>());
            out = Observable<int>();
            last.OnNext(2);
            last.OnCompleted();
        });
        Recorder<int> recorder(out);
        in.OnNext(1);
        // Only the last value is compared, because the BehaviorSubject also gives the recorder its
        // initial 0. A 1 that arrived after the nested 2 would fail here.
        EXPECT_EQ(recorder.Values().back(), 2);
        EXPECT_TRUE(recorder.Completed());
        dropping.Dispose();
    }
}

TEST(BehaviorSubjectTest, GivesTheLatestValueToEveryNewObserverFirst) {
    BehaviorSubject<int> subject(1);
    Recorder<int> a(subject.AsObservable());
    subject.OnNext(2);
    Recorder<int> b(subject.AsObservable());
    subject.OnNext(3);
    EXPECT_EQ(a.Values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(b.Values(), (std::vector<int>{2, 3}));
    EXPECT_EQ(subject.Value(), 3);
    subject.OnCompleted();
    // After the end a new observer gets the completion alone, without the latest value 3.
    Recorder<int> late(subject.AsObservable());
    EXPECT_TRUE(late.Values().empty());
    EXPECT_TRUE(late.Completed());
}

TEST(ReplaySubjectTest, ReplaysAllOrTheLastValuesThenTheEnd) {
    struct Case {
        std::size_t buffer;
        std::vector<int> replayed;
    };
    // Minus one converted to size_t is the largest value it can hold, so that buffer keeps
    // everything. A buffer of 2 replays 2 and 3, and a buffer of 0 replays nothing.
    const Case cases[] = {{static_cast<std::size_t>(-1), {1, 2, 3}}, {2, {2, 3}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buffer);
        ReplaySubject<int> subject(c.buffer);
        subject.OnNext(1);
        subject.OnNext(2);
        subject.OnNext(3);
        Recorder<int> late(subject.AsObservable());
        EXPECT_EQ(late.Values(), c.replayed);
        // The observer is attached by now, so the 4 arrives live whatever the buffer size; with a
        // buffer of 0 the expected list is just 4.
        subject.OnNext(4);
        subject.OnCompleted();
        auto expected = c.replayed;
        expected.push_back(4);
        EXPECT_EQ(late.Values(), expected);
        EXPECT_TRUE(late.Completed());
    }
}

}  // namespace
}  // namespace Korvane::Rx
