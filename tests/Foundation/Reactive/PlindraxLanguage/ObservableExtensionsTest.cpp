/*
 * Exercises the stream operators by feeding them finite cold sources, subjects driven by hand, or
 * both, and comparing what recorders saw. One table covers plain values and resubscription for
 * many operators; the tests after it cover what needs timing, such as errors, sharing, order of
 * subscription and release of sources. Subjects are pushed step by step, so the order of the
 * OnNext, OnError and OnCompleted calls is part of each scenario. HasObservers is the usual check
 * that an operator has let go of a stream once its result ended.
 */
#include "Foundation/Reactive/PlindraxLanguage/ObservableExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/Reactive/Streams.h"
#include "Support/Recorder.h"

namespace Korvane::Generic::PlindraxLanguage {
namespace {

using namespace Korvane::Testing;
using namespace ObservableExtensions;
using Rx::Observable;
using Strings = std::vector<std::string>;

// A cold source that counts its subscriptions.
struct Counted {
    // Held by shared pointer so that the lambda stored inside the stream and the test read the
    // same number.
    std::shared_ptr<int> subscriptions = std::make_shared<int>(0);
    // Defer runs the lambda at subscription, so calling Over leaves the count at 0 and each later
    // subscription adds one.
    Observable<int> Over(const Observable<int>& source) const {
        return Observable<int>::Defer([count = subscriptions, source] {
            ++*count;
            return source;
        });
    }
};

// One row of the table below. The flag completes is expected of both subscriptions, while shared
// marks a stream whose second subscription gets no values because its source has already ended.
struct ColdCase {
    std::string name;
    Observable<int> stream;
    Ints values;
    bool completes;
    bool shared = false;
};

// What one subscription of each operator sees over finite cold sources. A second subscription runs the
// composition again, except on a share whose source has already ended: that one only gives the end.
TEST(PlindraxOperatorsTest, ComposeFiniteColdSources) {
    Rx::Subject<int> bus;
    auto even = [](int v) { return v % 2 == 0; };
    auto twice = [](int v) { return Of({v, v}); };
    // For int, LastOr takes a final 0 as empty, so {1, 0} with fallback 9 gives 9 and not 1. In
    // the PausableWith row the source emits 1 while it is being subscribed, which is too early to
    // pass, so no value is expected although no pause ever comes. SelectMany drops the absent
    // result for 2 and keeps 10 and 30.
    const ColdCase cases[] = {
        {"Dispatch", Dispatch(Of({1, 2}), bus), {1, 2}, true},
        {"FailWith", FailWith(Of({1, 2}), OtherError()), {1, 2}, false},
        {"Split, true half", Split(Of({1, 2, 3, 4}), even).first, {2, 4}, true, true},
        {"Split, false half", Split(Of({1, 2, 3, 4}), even).second, {1, 3}, true, true},
        {"LastOr", LastOr(Of({1, 2}), 9), {2}, true},
        {"LastOr of empty", LastOr(Of({}), 9), {9}, true},
        {"LastOr of a last empty value", LastOr(Of({1, 0}), 9), {9}, true},
        {"Merge of a pair", Merge(StreamPair<int>{Of({1}), Of({2, 3})}), {1, 2, 3}, true},
        {"MergeEvents", MergeEvents(Of({1}), Of({2})), {1, 2}, true, true},
        {"MergeEvents of none", MergeEvents<int>(), {}, true, true},
        {"Parallelize over a stream", Parallelize(Of({1, 2}), twice), {1, 1, 2, 2}, true},
        {"Parallelize over a sequence", Parallelize(Ints{3, 4}, twice), {3, 3, 4, 4}, true},
        {"Parallelize over an empty sequence", Parallelize(Ints{}, twice), {}, true},
        {"PausableWith never paused",
         PausableWith(Of({1}).Concat(Observable<int>::Never()), Observable<bool>::Never()),
         {},
         false},
        {"SelectMany",
         SelectMany(Of({1, 2, 3}), [](int v) { return v == 2 ? Maybe<int>() : Just(v * 10); }),
         {10, 30},
         true},
        {"SelectMany, all absent", SelectMany(Of({1, 2}), [](int) { return Maybe<int>(); }), {}, true},
        {"StartEmitting", StartEmitting(Of({1, 2}), twice, Observable<int>::Never()), {1, 1, 2, 2}, true},
        {"Validate", Validate(Of({1, 2, 3}), even, [] {}), {2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<int> first(c.stream);
        EXPECT_EQ(first.Values(), c.values);
        EXPECT_EQ(first.Completed(), c.completes);
        Recorder<int> second(c.stream);
        EXPECT_EQ(second.Values(), c.shared ? Ints{} : c.values);
        EXPECT_EQ(second.Completed(), c.completes);
    }
}

TEST(AccumulateTest, EmitsEverySequenceSoFar) {
    // Three inputs give three growing sequences. An empty input gives no sequence at all, not one
    // empty sequence, and still completes.
    const std::pair<Strings, std::vector<Strings>> cases[] = {
        {{"a", "b", "c"}, {{"a"}, {"a", "b"}, {"a", "b", "c"}}},
        {{}, {}},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input.size());
        auto accumulated = Accumulate(Observable<std::string>::FromIterable(input));
        // The second round shows that the collected sequence belongs to a subscription: it starts
        // again from {"a"} instead of growing the first one.
        for (int subscription = 0; subscription < 2; ++subscription) {
            Recorder<Strings> r(accumulated);
            EXPECT_EQ(r.Values(), expected);
            EXPECT_TRUE(r.Completed());
        }
    }
}

TEST(AccumulateTest, ADeliveredSequenceNeverChanges) {
    Rx::Subject<int> source;
    std::vector<Ints> kept;
    auto subscription = Accumulate(source.AsObservable()).Subscribe([&kept](const Ints& so) { kept.push_back(so); });
    source.OnNext(1);
    // A copy, not a reference: the next push_back may reallocate kept and would leave a reference
    // dangling.
    const Ints first = kept.front();
    source.OnNext(2);
    EXPECT_EQ(first, Ints{1});
    EXPECT_EQ(kept.back(), (Ints{1, 2}));
    subscription.Dispose();
}

TEST(DispatchTest, TheBusSeesEachValueBeforeTheDownstreamObserver) {
    Rx::Subject<int> bus;
    Strings order;
    auto onBus = bus.Subscribe([&order](int v) { order.push_back("bus " + std::to_string(v)); });
    // Attached before the first subscription to the dispatched stream, since that subscription
    // already sends 1 and 2 to the bus.
    Recorder<int> busLog(bus.AsObservable());
    auto dispatched = Dispatch(Of({1, 2}), bus);
    auto first = dispatched.Subscribe([&order](int v) { order.push_back("down " + std::to_string(v)); });
    EXPECT_EQ(order, (Strings{"bus 1", "down 1", "bus 2", "down 2"}));
    // The source is cold, so a second subscriber runs it again and the bus receives 1 and 2 a
    // second time.
    Recorder<int> second(dispatched);
    EXPECT_EQ(busLog.Values(), (Ints{1, 2, 1, 2}));
    // Only values go to the bus. Two completed runs so far, and the failing one below, leave it
    // open for other senders.
    EXPECT_FALSE(busLog.Ended());

    Recorder<int> failing(Dispatch(Observable<int>::Throw(OtherError()), bus));
    EXPECT_TRUE(failing.FailedWith<OtherError>());
    EXPECT_FALSE(busLog.Ended());
    onBus.Dispose();
    first.Dispose();
}

TEST(DispatchTest, ABusThatThrowsFailsTheResult) {
    auto bus = Rx::Observer<int>::Create([](int) { throw BaseError("bus"); });
    Recorder<int> r(Dispatch(Of({1, 2}), bus));
    // The bus is called first and throws on 1, so not even that value gets downstream and the
    // bus's exception becomes the error of the result.
    EXPECT_TRUE(r.Values().empty());
    EXPECT_TRUE(r.FailedWith<BaseError>());
}

TEST(FailWithTest, FailsDuringTheSubscriptionAndLetsGoOfTheSource) {
    // This source replays 5 at subscription and then stays open, so the failure can't come from
    // waiting for its completion: FailWith passes on what arrives during the subscription, fails,
    // and unsubscribes.
    Rx::BehaviorSubject<int> source(5);
    Recorder<int> r(FailWith(source.AsObservable(), OtherError("made up")));
    EXPECT_EQ(r.Values(), Ints{5});
    EXPECT_TRUE(r.FailedWith<OtherError>());
    EXPECT_FALSE(source.HasObservers());
}

TEST(SplitTest, BothHalvesShareOneSubscriptionAndTestEachValue) {
    Counted counted;
    int tests = 0;
    // Split alone subscribes nothing. These two halves stay idle until the end of the test, where
    // the first subscriber connects the source.
    auto [even, odd] = Split(counted.Over(Of({1, 2, 3, 4})), [&tests](int v) {
        ++tests;
        return v % 2 == 0;
    });
    Rx::Subject<int> gate;
    // Both halves wait on one shared connection made by the first subscriber.
    auto connected = Split(gate.AsObservable(), [&tests](int v) {
        ++tests;
        return v % 2 == 0;
    });
    Recorder<int> evens(connected.first);
    Recorder<int> odds(connected.second);
    for (int v : {1, 2, 3, 4}) gate.OnNext(v);
    EXPECT_EQ(evens.Values(), (Ints{2, 4}));
    EXPECT_EQ(odds.Values(), (Ints{1, 3}));
    // Each half runs the predicate for itself: 4 values times 2 halves make 8 calls. The cold
    // split above uses the same counter but has no subscriber yet, so it adds nothing. The check
    // has to come before that split is subscribed.
    EXPECT_EQ(tests, 8);
    // Both halves hang on the same source, so one error ends both.
    gate.OnError(Raise<OtherError>("both"));
    EXPECT_TRUE(evens.FailedWith<OtherError>());
    EXPECT_TRUE(odds.FailedWith<OtherError>());

    Recorder<int> alone(even);
    // The single connection runs the cold source through to its end during this subscription.
    EXPECT_EQ(*counted.subscriptions, 1);
    EXPECT_EQ(alone.Values(), (Ints{2, 4}));
}

TEST(SplitTest, AValueReachesOnlyTheHalvesSubscribedAtThatMoment) {
    Rx::Subject<int> source;
    auto halves = Split(source.AsObservable(), [](int v) { return v > 0; });
    Recorder<int> positive(halves.first);
    // The negative half has no subscriber yet, so -1 is lost: the shared connection does not
    // replay, and the later recorder sees just -2.
    source.OnNext(-1);
    source.OnNext(1);
    Recorder<int> negative(halves.second);
    source.OnNext(-2);
    source.OnCompleted();
    EXPECT_EQ(positive.Values(), Ints{1});
    EXPECT_EQ(negative.Values(), Ints{-2});
    EXPECT_TRUE(positive.Completed());
    EXPECT_TRUE(negative.Completed());
}

TEST(SplitTest, TheSideFunctionsRunOnceAtTheCall) {
    int calls = 0;
    Rx::Subject<int> source;
    // The optional side functions receive the two halves and may return streams of different
    // types, here text for the accepted values and int for the rejected ones.
    auto [texts, doubled] = Split(
        source.AsObservable(), [](int v) { return v == 2; },
        [&calls](const Observable<int>& yes) {
            ++calls;
            return yes.Select([](int v) { return std::to_string(v); });
        },
        [&calls](const Observable<int>& no) {
            ++calls;
            return no.Select([](int v) { return v * 2; });
        });
    // Both functions have run before anything is subscribed. They build the pipelines once, so the
    // values pushed below must not raise the count.
    EXPECT_EQ(calls, 2);
    Recorder<std::string> t(texts);
    Recorder<int> d(doubled);
    for (int v : {1, 2, 3}) source.OnNext(v);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(t.Values(), Strings{"2"});
    // The values 1 and 3 fail the test v == 2 and are doubled by the second side function.
    EXPECT_EQ(d.Values(), (Ints{2, 6}));
}

// A type whose default value, an empty name with score 0, serves as the empty record below.
// Comparing vectors of it with EXPECT_EQ needs the equality operator.
struct Record {
    std::string name;
    int score = 0;
    friend bool operator==(const Record&, const Record&) = default;
};

// What counts as empty depends on the type. A null pointer or a default Record gives way to the
// fallback, as does an int of 0 in the table above, while an empty text or an empty list is kept
// as a value.
TEST(LastOrTest, FallsBackWhenTheLastValueIsMissingOrEmpty) {
    struct Case {
        std::string name;
        Observable<std::string> source;
        std::vector<std::string> values;
        bool failed;
    };
    const Case cases[] = {
        {"a, b", Observable<std::string>::FromIterable(Strings{"a", "b"}), {"b"}, false},
        {"empty", Observable<std::string>::Empty(), {"d"}, false},
        {"an empty text is a value", Observable<std::string>::FromIterable(Strings{"a", ""}), {""}, false},
        {"error", Observable<std::string>::Return("a").Concat(Observable<std::string>::Throw(OtherError())), {}, true},
        {"never completes", Observable<std::string>::Return("a").Concat(Observable<std::string>::Never()), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder<std::string> r(LastOr(c.source, "d"));
        EXPECT_EQ(r.Values(), c.values);
        EXPECT_EQ(r.Failed(), c.failed);
        // LastOr can decide only when the source completes, and then it gives exactly one value.
        // With an error or an endless source the "a" already seen is held back, so no value goes
        // together with no completion.
        EXPECT_EQ(r.Completed(), !c.values.empty());
    }

    Recorder<std::shared_ptr<int>> handles(
        LastOr(Observable<std::shared_ptr<int>>::FromIterable(
                   std::vector<std::shared_ptr<int>>{std::make_shared<int>(1), nullptr}),
               std::make_shared<int>(7)));
    // ASSERT stops the test here if there is no value, because the next line reads the first
    // element and dereferences it.
    ASSERT_EQ(handles.Values().size(), 1u);
    // The last handle is null, so the fallback 7 wins. The earlier non-null handle is not used in
    // its place.
    EXPECT_EQ(*handles.Values()[0], 7);

    Recorder<Record> records(LastOr(Observable<Record>::Return(Record{}), Record{"fallback", 1}));
    EXPECT_EQ(records.Values(), std::vector<Record>{(Record{"fallback", 1})});

    Recorder<Ints> lists(LastOr(Observable<Ints>::FromIterable(std::vector<Ints>{{1}, {}}), Ints{9}));
    EXPECT_EQ(lists.Values(), std::vector<Ints>{Ints{}});
}

TEST(MergeTest, MergesInArrivalOrderAndEndsAtTheFirstError) {
    Rx::Subject<int> a, b;
    Recorder<int> r(Merge(StreamPair<int>{a.AsObservable(), b.AsObservable()}));
    a.OnNext(1);
    b.OnNext(2);
    a.OnNext(3);
    a.OnCompleted();
    // One finished stream is not enough to complete the merge, as b can still emit or, as here,
    // fail.
    EXPECT_FALSE(r.Completed());
    b.OnError(Raise<OtherError>("b"));
    EXPECT_EQ(r.Values(), (Ints{1, 2, 3}));
    EXPECT_TRUE(r.FailedWith<OtherError>());

    Rx::Subject<int> c, d;
    Recorder<int> cut(Merge(StreamPair<int>{c.AsObservable(), d.AsObservable()}));
    c.OnError(Raise<OtherError>("c"));
    // An error on one side unsubscribes the other at once, even though d has not ended.
    EXPECT_FALSE(d.HasObservers());
}

TEST(MergeEventsTest, SubscribersShareOneSubscriptionToEachStream) {
    Counted first, second;
    Rx::Subject<int> a, b;
    auto events = MergeEvents(first.Over(a.AsObservable()), second.Over(b.AsObservable()));
    // The first subscriber makes the connection to both streams. The second one joins it, which
    // keeps both counts at 1, and misses the 1 that was sent before it came.
    Recorder<int> early(events);
    a.OnNext(1);
    Recorder<int> late(events);
    b.OnNext(2);
    EXPECT_EQ(*first.subscriptions, 1);
    EXPECT_EQ(*second.subscriptions, 1);
    EXPECT_EQ(early.Values(), (Ints{1, 2}));
    EXPECT_EQ(late.Values(), Ints{2});

    // When the last subscriber leaves, the shared connection is dropped. The next subscriber opens
    // a new one, so the count goes from 1 to 2.
    early.Dispose();
    late.Dispose();
    EXPECT_FALSE(a.HasObservers());
    Recorder<int> again(events);
    EXPECT_EQ(*first.subscriptions, 2);
    a.OnError(Raise<OtherError>("a"));
    EXPECT_TRUE(again.FailedWith<OtherError>());
    // The failure of a ends the shared merge, which also releases b.
    EXPECT_FALSE(b.HasObservers());
}

TEST(ParallelizeTest, RunsEveryInnerStreamAtOnceUntilAllComplete) {
    Rx::Subject<int> source;
    std::vector<Rx::Subject<int>> answers(3);
    // Values come out as they arrive, not in source order: inner stream 1 answers first, so the
    // result is {10, 0}.
    Recorder<int> r(Parallelize(source.AsObservable(), [&answers](int i) { return answers[i].AsObservable(); }));
    source.OnNext(0);
    source.OnNext(1);
    answers[1].OnNext(10);
    answers[0].OnNext(0);
    source.OnCompleted();
    answers[0].OnCompleted();
    // The source and inner stream 0 have ended, but inner stream 1 is still open and holds back
    // the completion.
    EXPECT_FALSE(r.Completed());
    answers[1].OnCompleted();
    EXPECT_EQ(r.Values(), (Ints{10, 0}));
    EXPECT_TRUE(r.Completed());
}

TEST(ParallelizeTest, ReadsTheSequenceAtEverySubscriptionNotWhenCalled) {
    Ints ids{1};
    auto twice = [](int v) { return Of({v, v}); };
    // A named container is read through a reference at subscription time, which is why later
    // changes to ids show up in the results. It follows that ids must outlive the stream and its
    // subscriptions.
    auto fromContainer = Parallelize(ids, twice);
    ids = {2, 3};
    Recorder<int> first(fromContainer);
    // Changes the container between two subscriptions: the first has already read {2, 3}, the
    // second reads {2, 3, 4}.
    ids.push_back(4);
    Recorder<int> second(fromContainer);
    EXPECT_EQ(first.Values(), (Ints{2, 2, 3, 3}));
    EXPECT_EQ(second.Values(), (Ints{2, 2, 3, 3, 4, 4}));
}

TEST(ParallelizeTest, SubscribesTheWholeSequenceBeforeAnyAnswer) {
    std::vector<Rx::Subject<int>> requests(3);
    int selections = 0;
    auto all = Parallelize(Ints{0, 1, 2}, [&requests, &selections](int i) {
        ++selections;
        return requests[i].AsObservable();
    });
    EXPECT_EQ(selections, 0);
    Recorder<int> r(all);
    // All the requests are in flight before one has answered, so none waits for another to finish.
    for (const auto& request : requests) EXPECT_TRUE(request.HasObservers());
    requests[2].OnNext(2);
    // One failed request fails the result and cancels the two that are still open.
    requests[1].OnError(Raise<OtherError>("one failed"));
    EXPECT_EQ(r.Values(), Ints{2});
    EXPECT_TRUE(r.FailedWith<OtherError>());
    EXPECT_FALSE(requests[0].HasObservers());
    EXPECT_FALSE(requests[2].HasObservers());

    Recorder<int> again(all);
    // Request 1 has already failed and hands its error to the new subscriber at once, yet the
    // selector still runs for the whole sequence: 3 calls from each of two subscriptions make 6.
    EXPECT_EQ(selections, 6);
}

TEST(PausableWithTest, DropsValuesWhileThePauseFlagIsSet) {
    Rx::BehaviorSubject<int> source(0);
    Rx::Subject<bool> pauses;
    Recorder<int> r(PausableWith(source.AsObservable(), pauses.AsObservable()));
    // Passes although the pauses have sent nothing yet: without a flag the stream counts as
    // running.
    source.OnNext(1);
    pauses.OnNext(true);
    source.OnNext(2);
    pauses.OnNext(false);
    source.OnNext(3);
    pauses.OnNext(true);
    // The last flag stays in force after the pauses complete. It was true, so 4 is dropped, but
    // the completion of the source still gets through.
    pauses.OnCompleted();
    source.OnNext(4);
    source.OnCompleted();
    // 0 came while the source itself was being subscribed, before the pauses were.
    EXPECT_EQ(r.Values(), (Ints{1, 3}));
    EXPECT_TRUE(r.Completed());
}

TEST(PausableWithTest, AnErrorOfEitherStreamEndsTheResult) {
    Rx::Subject<int> source;
    Rx::Subject<bool> pauses;
    Recorder<int> r(PausableWith(source.AsObservable(), pauses.AsObservable()));
    pauses.OnError(Raise<OtherError>("pauses"));
    EXPECT_TRUE(r.FailedWith<OtherError>());
    // An error from the pauses also releases the source, which has not ended itself.
    EXPECT_FALSE(source.HasObservers());

    Recorder<int> failing(PausableWith(Observable<int>::Throw(BaseError()), Observable<bool>::Never()));
    EXPECT_TRUE(failing.FailedWith<BaseError>());
}

TEST(StartEmittingTest, EachRunLastsUntilTheNextValueOfUntil) {
    Rx::Subject<std::string> down;
    Rx::Subject<std::string> enter;
    Rx::Subject<Rx::Unit> up;
    Recorder<std::string> r(StartEmitting(
        down.AsObservable(), [enter](const std::string& first) { return enter.AsObservable().StartWith(first); },
        up.AsObservable()));
    down.OnNext("a");
    enter.OnNext("b");
    // Starts a second run next to the first, which goes on. From here a value of enter comes out
    // once per open run, so "c" appears twice in the result.
    down.OnNext("x");
    enter.OnNext("c");
    // Ends both open runs at once. With no run left, "lost" has no listener until "d" starts a new
    // one.
    up.OnNext(Rx::unit);
    enter.OnNext("lost");
    down.OnNext("d");
    enter.OnNext("e");
    // The end of the source stops new runs from starting but leaves the open one alone, so the
    // result completes only at the next value of up.
    down.OnCompleted();
    EXPECT_FALSE(r.Completed());
    up.OnNext(Rx::unit);
    EXPECT_EQ(r.Values(), (Strings{"a", "b", "x", "c", "c", "d", "e"}));
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(enter.HasObservers());
}

TEST(StartEmittingTest, SubscribesUntilBeforeTheRunAndFailsWithItsError) {
    Strings order;
    auto until = Observable<int>::Defer([&order] {
        order.push_back("until");
        return Observable<int>::Never();
    });
    Rx::Subject<int> source;
    Rx::Subject<int> untilErrors;
    Recorder<int> r(StartEmitting(
        source.AsObservable(),
        [&order](int v) {
            order.push_back("emitter");
            return Of({v});
        },
        until));
    source.OnNext(1);
    // Subscribing until first means that a stop signal sent while the emitter is being started is
    // not missed.
    EXPECT_EQ(order, (Strings{"until", "emitter"}));

    // The source emits 1 at once, so a run is already open and listening to untilErrors when the
    // error is pushed. That error fails the whole result, not just the run.
    Recorder<int> failing(StartEmitting(
        Of({1}).Concat(Observable<int>::Never()), [](int) { return Observable<int>::Never(); },
        untilErrors.AsObservable()));
    untilErrors.OnError(Raise<OtherError>("until"));
    EXPECT_TRUE(failing.FailedWith<OtherError>());
}

TEST(ValidateTest, ARejectedValueIsReportedOnceAndTheStreamGoesOn) {
    Ints rejected;
    // The handler may take the rejected value, as here, or no argument, as in the next call.
    Recorder<int> r(Validate(
        Of({2, -1, 4}), [](int v) { return v > 0; }, [&rejected](int v) { rejected.push_back(v); }));
    EXPECT_EQ(r.Values(), (Ints{2, 4}));
    EXPECT_EQ(rejected, Ints{-1});
    EXPECT_TRUE(r.Completed());

    // An exception from the validator or from the handler ends the stream as its error. The
    // handler below throws on -1, so the valid 2 behind it is not delivered.
    Recorder<int> throwing(Validate(
        Of({1, 2}), [](int) -> bool { throw OtherError("validator"); }, [] {}));
    EXPECT_TRUE(throwing.FailedWith<OtherError>());
    Recorder<int> throwingHandler(Validate(
        Of({-1, 2}), [](int v) { return v > 0; }, [](int) { throw BaseError("handler"); }));
    EXPECT_TRUE(throwingHandler.Values().empty());
    EXPECT_TRUE(throwingHandler.FailedWith<BaseError>());
}

}  // namespace
}  // namespace Korvane::Generic::PlindraxLanguage
