/*
 * Checks the stream operators by subscribing to small compositions and comparing the values,
 * completion and error that a Recorder saw. Finite sources deliver while the subscription is being
 * made, so their results can be read at once. Where timing or release matters, the tests push
 * values through Subjects by hand and ask HasObservers whether an operator has let go of its
 * source. The last tests swap the process-wide handler for unhandled errors and have to put the
 * earlier one back.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"
#include "Support/Recorder.h"

namespace Korvane::Rx {
namespace {

using Testing::Recorder;
using Ints = std::vector<int>;

// Delivers the values in order to each subscriber and then completes. An empty list gives a stream
// that just completes.
Observable<int> Of(Ints values) { return Observable<int>::FromIterable(std::move(values)); }
std::exception_ptr Boom(const std::string& text = "boom") { return std::make_exception_ptr(std::runtime_error(text)); }

// This class, the one derived from it and the unrelated one after them give Catch a match by
// class, a match by base class and a miss.
class BaseError : public Korvane::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "BaseError"; }
};
class DerivedError : public BaseError {
public:
    using BaseError::BaseError;
    std::string_view TypeName() const override { return "DerivedError"; }
};
class OtherError : public Korvane::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "OtherError"; }
};

// One row of the table below: a stream, the values one subscription should see, and whether it
// should complete. None of the rows may fail.
struct ColdCase {
    std::string name;
    Observable<int> stream;
    Ints values;
    bool completes;
};

// Operators over finite cold sources: what one subscription sees.
TEST(OperatorTest, ComposeFiniteColdSources) {
    // A seed is not emitted itself: 10 over 1, 2, 3 gives 11, 13, 16, while without a seed the
    // first value passes unchanged. Zip ends with its shorter side, so 3 finds no partner. The
    // trailing 1 in the TakeWhile and SkipWhile rows shows that the predicate no longer counts
    // once it has turned false.
    const ColdCase cases[] = {
        {"Select", Of({1, 2, 3}).Select([](int v) { return v * 2; }), {2, 4, 6}, true},
        {"Where", Of({1, 2, 3, 4}).Where([](int v) { return v % 2 == 0; }), {2, 4}, true},
        {"Scan with seed", Of({1, 2, 3}).Scan(10, [](int a, int v) { return a + v; }), {11, 13, 16}, true},
        {"Scan without seed", Of({1, 2, 3}).Scan([](int a, int v) { return a + v; }), {1, 3, 6}, true},
        {"SelectMany", Of({1, 2}).SelectMany([](int v) { return Of({v, v * 10}); }), {1, 10, 2, 20}, true},
        {"Merge", Of({1, 2}).Merge(Of({3})), {1, 2, 3}, true},
        {"Merge of none", Observable<int>::Merge({}), {}, true},
        {"Concat", Of({1}).Concat(Of({2, 3}), Of({4})), {1, 2, 3, 4}, true},
        {"Concat of none", Observable<int>::Concat({}), {}, true},
        {"Zip", Of({1, 2, 3}).Zip(Of({10, 20}), [](int a, int b) { return a + b; }), {11, 22}, true},
        {"StartWith", Of({3}).StartWith(1, 2), {1, 2, 3}, true},
        {"Take", Of({1, 2, 3}).Take(2), {1, 2}, true},
        {"Take none", Of({1, 2, 3}).Take(0), {}, true},
        {"TakeWhile", Of({1, 2, 3, 1}).TakeWhile([](int v) { return v < 3; }), {1, 2}, true},
        {"Skip", Of({1, 2, 3}).Skip(2), {3}, true},
        {"SkipWhile", Of({1, 2, 3, 1}).SkipWhile([](int v) { return v < 2; }), {2, 3, 1}, true},
        {"DistinctUntilChanged", Of({1, 1, 2, 2, 1}).DistinctUntilChanged(), {1, 2, 1}, true},
        {"LastOrDefault", Of({1, 2}).LastOrDefault(9), {2}, true},
        {"LastOrDefault of empty", Of({}).LastOrDefault(9), {9}, true},
        {"First", Of({4, 5}).First(), {4}, true},
        {"FirstOrDefault of empty", Of({}).FirstOrDefault(7), {7}, true},
        {"DefaultIfEmpty of empty", Of({}).DefaultIfEmpty(5), {5}, true},
        {"DefaultIfEmpty with values", Of({1}).DefaultIfEmpty(5), {1}, true},
        {"Repeat twice", Of({1, 2}).Repeat(2), {1, 2, 1, 2}, true},
        {"Return", Observable<int>::Return(8), {8}, true},
        {"Range", Observable<int>::Range(3, 3), {3, 4, 5}, true},
        {"Empty", Observable<int>::Empty(), {}, true},
        {"Never", Observable<int>::Never(), {}, false},
        {"IgnoreElements", Of({1, 2}).IgnoreElements(), {}, true},
        {"Amb of a never and a value", Observable<int>::Never().Amb(Of({1})), {1}, true},
        {"Defer", Observable<int>::Defer([] { return Of({6}); }), {6}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder subscribes as it is constructed. These sources deliver during that call, so
        // nothing has to be pumped.
        Recorder<int> r(c.stream);
        EXPECT_EQ(r.Values(), c.values);
        EXPECT_EQ(r.Completed(), c.completes);
        EXPECT_FALSE(r.Failed());
    }
}

TEST(OperatorTest, AThrowingCallerFunctionEndsTheStreamWithItsError) {
    // Lets 1 through and throws on 2, so each operator below should deliver exactly one value
    // before it fails. The value 3 must not be reached.
    auto thrower = [](int v) -> int {
        if (v == 2) throw std::runtime_error("bad value");
        return v;
    };
    const std::pair<std::string, Observable<int>> cases[] = {
        {"Select", Of({1, 2, 3}).Select(thrower)},
        {"Where", Of({1, 2, 3}).Where([&](int v) { return thrower(v) > 0; })},
        {"Scan", Of({1, 2, 3}).Scan(0, [&](int, int v) { return thrower(v); })},
        {"Do", Of({1, 2, 3}).Do([&](int v) { thrower(v); })},
        {"SelectMany", Of({1, 2, 3}).SelectMany([&](int v) { return Observable<int>::Return(thrower(v)); })},
        {"TakeWhile", Of({1, 2, 3}).TakeWhile([&](int v) { return thrower(v) > 0; })},
    };
    for (const auto& [name, stream] : cases) {
        SCOPED_TRACE(name);
        Recorder<int> r(stream);
        EXPECT_EQ(r.Values(), Ints{1});
        EXPECT_EQ(r.ErrorMessage(), "bad value");
        EXPECT_FALSE(r.Completed());
    }
}

TEST(OperatorTest, AThrowingSelectorReleasesItsSource) {
    Subject<int> subject;
    // A subject stays open after delivering, so its observer goes away only if the failing
    // operator unsubscribes.
    Recorder<int> r(subject.AsObservable().Select([](int) -> int { throw std::runtime_error("no"); }));
    subject.OnNext(1);
    EXPECT_TRUE(r.Failed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorTest, AThrowingSubscriberEndsItsSubscriptionWithTheError) {
    Subject<int> subject;
    std::exception_ptr received;
    // The exception from the value handler comes back to the error handler of the same
    // subscription. It does not escape from OnNext to the code that sent the value.
    auto subscription = subject.Subscribe([](int) { throw std::runtime_error("handler"); },
                                          [&](const std::exception_ptr& e) { received = e; });
    subject.OnNext(1);
    EXPECT_EQ(ErrorMessage(received), "handler");
    EXPECT_FALSE(subject.HasObservers());
}

TEST(OperatorTest, ErrorsPassThroughOperatorsUnchanged) {
    // One value, then the error, so that operators which hold a value back are tested as well as
    // those which pass it on.
    auto failing = Of({1}).Concat(Observable<int>::Throw(Boom("source")));
    // LastOrDefault and DefaultIfEmpty must not cover the error with their fallback, and Merge
    // must not wait for the side that never ends. Take asks for more values than arrive and Zip's
    // other side has one to spare, so neither completes before the error.
    const std::pair<std::string, Observable<int>> cases[] = {
        {"Select", failing.Select([](int v) { return v; })},
        {"Merge", failing.Merge(Observable<int>::Never())},
        {"Take", failing.Take(5)},
        {"LastOrDefault", failing.LastOrDefault(0)},
        {"DefaultIfEmpty", failing.DefaultIfEmpty(0)},
        {"Zip", failing.Zip(Of({1, 2}), [](int a, int) { return a; })},
    };
    for (const auto& [name, stream] : cases) {
        SCOPED_TRACE(name);
        Recorder<int> r(stream);
        EXPECT_EQ(r.ErrorMessage(), "source");
    }
}

TEST(OperatorTest, FirstAndLastOfAnEmptyStreamFail) {
    Recorder<int> first(Of({}).First());
    Recorder<int> last(Of({}).Last());
    // Without a default there is no value to give, so an empty source becomes an error and not a
    // plain completion.
    EXPECT_TRUE(first.FailedWith<SequenceContainsNoElements>());
    EXPECT_TRUE(last.FailedWith<SequenceContainsNoElements>());
}

TEST(OperatorTest, CatchTakesItsClassAndDerivedClassesAndPassesOthers) {
    struct Case {
        std::string name;
        std::exception_ptr error;
        bool caught;
    };
    const Case cases[] = {
        {"the class itself", std::make_exception_ptr(BaseError("b")), true},
        {"a derived class", std::make_exception_ptr(DerivedError("d")), true},
        {"another class", std::make_exception_ptr(OtherError("o")), false},
        {"a standard exception", Boom("std"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string seen;
        // The handler takes the error by reference, so a derived error keeps its own type name.
        // The stream it returns continues the subscription: 1 came before the error, 100 comes
        // after it.
        auto stream = Of({1}).Concat(Observable<int>::Throw(c.error)).Catch<BaseError>([&](const BaseError& e) {
            seen = std::string(e.TypeName());
            return Of({100});
        });
        Recorder<int> r(stream);
        if (c.caught) {
            EXPECT_EQ(r.Values(), (Ints{1, 100}));
            EXPECT_TRUE(r.Completed());
            EXPECT_FALSE(seen.empty());
        } else {
            EXPECT_EQ(r.Values(), Ints{1});
            // Equal exception pointers refer to the same exception object, so an error that is not
            // caught is passed on itself and not as a copy.
            EXPECT_EQ(r.Error(), c.error);
            EXPECT_TRUE(seen.empty());
        }
    }
}

TEST(OperatorTest, CatchAllSwitchesOnEveryError) {
    // Takes the standard exception that the typed Catch above lets through.
    Recorder<int> r(Observable<int>::Throw(Boom()).CatchAll([](const std::exception_ptr&) { return Of({3}); }));
    EXPECT_EQ(r.Values(), Ints{3});
    EXPECT_TRUE(r.Completed());
}

TEST(OperatorTest, WithLatestFromDropsValuesUntilTheOtherSideHasOne) {
    Subject<int> source;
    Subject<std::string> other;
    // The value 1 is dropped because the other side has none yet, 2 pairs with "a", and 3 pairs
    // with "b".
    Recorder<std::string> r(source.AsObservable().WithLatestFrom(
        other.AsObservable(), [](int v, const std::string& s) { return s + std::to_string(v); }));
    source.OnNext(1);
    other.OnNext("a");
    source.OnNext(2);
    other.OnNext("b");
    // Completing the other side neither ends the result nor forgets its last value, so 3 can still
    // be paired.
    other.OnCompleted();
    source.OnNext(3);
    EXPECT_EQ(r.Values(), (std::vector<std::string>{"a2", "b3"}));
    source.OnCompleted();
    EXPECT_TRUE(r.Completed());
}

TEST(OperatorTest, CombineLatestEmitsOnceBothSidesHaveValues) {
    Subject<int> left;
    Subject<int> right;
    // The tens digit shows the left value and the units the right: 1 and 2 give 12, then 3 on the
    // left gives 32, then 4 on the right gives 34.
    Recorder<int> r(left.AsObservable().CombineLatest(right.AsObservable(), [](int a, int b) { return a * 10 + b; }));
    left.OnNext(1);
    right.OnNext(2);
    left.OnNext(3);
    right.OnNext(4);
    left.OnCompleted();
    // The side still open can go on combining with the last value of the completed one.
    EXPECT_FALSE(r.Completed());
    right.OnCompleted();
    EXPECT_EQ(r.Values(), (Ints{12, 32, 34}));
    EXPECT_TRUE(r.Completed());
}

TEST(OperatorTest, TakeUntilEndsOnTheOthersValueOrCompletion) {
    for (bool byCompletion : {false, true}) {
        SCOPED_TRACE(byCompletion ? "completion" : "value");
        Subject<int> source;
        Subject<Unit> stop;
        // Both ways of stopping must complete the result and release both subjects, including the
        // one that gave the signal.
        Recorder<int> r(source.AsObservable().TakeUntil(stop.AsObservable()));
        source.OnNext(1);
        if (byCompletion) {
            stop.OnCompleted();
        } else {
            stop.OnNext(unit);
        }
        source.OnNext(2);
        EXPECT_EQ(r.Values(), Ints{1});
        EXPECT_TRUE(r.Completed());
        EXPECT_FALSE(source.HasObservers());
        EXPECT_FALSE(stop.HasObservers());
    }
}

TEST(OperatorTest, AmbFollowsTheFirstSourceToDeliverAndReleasesTheOthers) {
    Subject<int> a;
    Subject<int> b;
    Recorder<int> r(a.AsObservable().Amb(b.AsObservable()));
    b.OnNext(1);
    // Comes too late: b has already delivered, so a has been released and its value goes nowhere.
    a.OnNext(2);
    b.OnNext(3);
    EXPECT_EQ(r.Values(), (Ints{1, 3}));
    EXPECT_FALSE(a.HasObservers());
}

TEST(OperatorTest, SwitchFollowsTheLatestInnerStream) {
    Subject<Observable<int>> outer;
    Subject<int> first;
    Subject<int> second;
    Recorder<int> r(outer.AsObservable().Switch());
    outer.OnNext(first.AsObservable());
    first.OnNext(1);
    // Replaces the first inner stream and unsubscribes from it, which is why the 2 sent to it next
    // is lost.
    outer.OnNext(second.AsObservable());
    first.OnNext(2);
    second.OnNext(3);
    EXPECT_FALSE(first.HasObservers());
    outer.OnCompleted();
    // The latest inner stream is still open. The result completes once the outer stream and that
    // inner one have both ended.
    EXPECT_FALSE(r.Completed());
    second.OnCompleted();
    EXPECT_EQ(r.Values(), (Ints{1, 3}));
    EXPECT_TRUE(r.Completed());
}

TEST(OperatorTest, SelectManyRunsInnerStreamsSideBySideAndEndsAfterAllOfThem) {
    Subject<int> outer;
    std::vector<Subject<int>> inners(2);
    // The outer value picks the inner subject by index, so it has to stay below the two made
    // above.
    Recorder<int> r(outer.AsObservable().SelectMany([&](int i) { return inners[i].AsObservable(); }));
    outer.OnNext(0);
    outer.OnNext(1);
    // Values come out in order of arrival: the second inner stream speaks first and is not held
    // back behind the first.
    inners[1].OnNext(10);
    inners[0].OnNext(20);
    outer.OnCompleted();
    inners[0].OnCompleted();
    // The outer stream and one inner have ended, but the other inner can still deliver.
    EXPECT_FALSE(r.Completed());
    inners[1].OnCompleted();
    EXPECT_EQ(r.Values(), (Ints{10, 20}));
    EXPECT_TRUE(r.Completed());
}

// An inner concatenation that ends its own subscription while it delivers must not free the observer it is
// calling.
TEST(OperatorTest, AnInnerConcatenationMayEndItsSubscriptionWhileDelivering) {
    Subject<int> outer;
    Subject<int> tail;
    Recorder<int> r(outer.AsObservable().SelectMany([&](int v) { return Of({v}).Concat(tail.AsObservable()); }));
    outer.OnNext(1);
    outer.OnNext(2);
    // Both inner concatenations wait on this one subject, so both end and drop their subscriptions
    // while it is still calling them.
    tail.OnCompleted();
    outer.OnCompleted();
    EXPECT_EQ(r.Values(), (Ints{1, 2}));
    EXPECT_TRUE(r.Completed());

    Subject<int> source;
    // The 1 comes during the subscription. The later 2 fills the Take, which then disposes of the
    // chain above it while the concatenation is still in the middle of delivering that 2.
    Recorder<int> taken(Of({1}).Concat(source.AsObservable()).SelectMany([](int v) { return Of({v}); }).Take(2));
    source.OnNext(2);
    EXPECT_EQ(taken.Values(), (Ints{1, 2}));
    EXPECT_TRUE(taken.Completed());
    EXPECT_FALSE(source.HasObservers());
}

TEST(OperatorTest, PairwiseGivesEachValueWithTheOneBefore) {
    // The first value appears only as a predecessor, so three values make two pairs.
    Recorder<std::pair<int, int>> r(Of({1, 2, 3}).Pairwise());
    EXPECT_EQ(r.Values(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
}

TEST(OperatorTest, FinallyRunsOnceAfterTheEndOrOnDisposal) {
    std::vector<std::string> log;
    {
        // Finally sits nearer the source than Do, yet its action runs later: the completion is
        // passed down first and the action follows.
        Recorder<int> r(Of({1}).Finally([&] { log.push_back("finally"); }).Do([](int) {}, [](auto) {}, [&] {
            log.push_back("completed");
        }));
    }
    EXPECT_EQ(log, (std::vector<std::string>{"completed", "finally"}));

    log.clear();
    Subject<int> subject;
    auto subscription = subject.AsObservable().Finally([&] { log.push_back("finally"); }).Subscribe();
    subscription.Dispose();
    // A second disposal has nothing left to do, so the action is logged once.
    subscription.Dispose();
    EXPECT_EQ(log, std::vector<std::string>{"finally"});
}

TEST(OperatorTest, RepeatOfASynchronousSourceDoesNotGrowTheStack) {
    // Each repetition ends inside the call that subscribed to it. Subscribing again from there by
    // recursion would nest 100000 deep, so Repeat has to loop. Summing the ones shows that no
    // repetition was lost.
    Recorder<int> r(Observable<int>::Return(1).Repeat(100000).Scan([](int a, int b) { return a + b; }).LastOrDefault(0));
    EXPECT_EQ(r.Values(), Ints{100000});
}

TEST(OperatorTest, TakeStopsAnEndlessSynchronousSource) {
    // The source never pauses, so the subscription returns only if the end of Take stops the loop.
    // Otherwise this test would hang.
    Recorder<int> r(Observable<int>::Return(1).Repeat().Take(3));
    EXPECT_EQ(r.Values(), (Ints{1, 1, 1}));
    EXPECT_TRUE(r.Completed());
}

TEST(OperatorTest, ATakeThatEndedItselfPassesOnNoSecondEnd) {
    // Inside a merge no guard stands between the operators, so a second end would count as another source's.
    Subject<int> first, second;
    // In the second stream the 0 ends the Take, and the 1 sent later would fail the predicate
    // above it. In the third the 0 ends the inner Take and is refused by the outer TakeWhile at
    // the same time. Neither may send a second end.
    const Observable<int> takes[] = {first.AsObservable().Take(1).Take(1),
                                     first.AsObservable().TakeWhile([](int v) { return v < 1; }).Take(1),
                                     first.AsObservable().Take(1).TakeWhile([](int) { return false; })};
    for (const auto& take : takes) {
        // Lives for one round, so its subscriptions are gone before the next round uses the same
        // subjects.
        Recorder<int> r(Observable<int>::Merge({take, second.AsObservable()}));
        first.OnNext(0);
        first.OnNext(1);
        EXPECT_FALSE(r.Completed()) << "the second source is still open";
        second.OnNext(2);
        // Only the last value is compared, because the third stream refuses the 0 that the first
        // two deliver.
        EXPECT_EQ(r.Values().back(), 2);
    }
}

TEST(OperatorTest, CreateDropsWhatComesAfterTheEndAndReleasesItsTeardown) {
    int released = 0;
    auto stream = Observable<int>::Create([&](const Observer<int>& o) {
        o.OnNext(1);
        o.OnCompleted();
        o.OnNext(2);
        // Handed back when the stream has already ended, so it has to be run straight away, and
        // once.
        return Disposable::Create([&] { ++released; });
    });
    Recorder<int> r(stream.Select([](int v) { return v; }));
    EXPECT_EQ(r.Values(), Ints{1});
    EXPECT_EQ(r.Completions(), 1);
    EXPECT_EQ(released, 1);
}

TEST(OperatorTest, StreamsAreColdAndEverySubscriptionRunsTheCompositionAgain) {
    int runs = 0;
    // The counter goes up whenever the factory runs, so each recorder sees the number of its own
    // subscription.
    auto stream = Observable<int>::Defer([&] {
        ++runs;
        return Of({runs});
    });
    Recorder<int> a(stream);
    Recorder<int> b(stream);
    EXPECT_EQ(a.Values(), Ints{1});
    EXPECT_EQ(b.Values(), Ints{2});
}

TEST(OperatorTest, AnErrorWithoutAHandlerGoesToTheProcessWideHandler) {
    std::vector<std::string> reported;
    auto previous = SetUnhandledErrorHandler([&](const std::exception_ptr& e) { reported.push_back(ErrorMessage(e)); });
    // Subscribes with a value handler alone, which leaves the error nowhere else to go.
    Observable<int>::Throw(Boom("lost?")).Subscribe([](int) {});
    // The handler refers to a local vector, so it has to be replaced before the test returns.
    SetUnhandledErrorHandler(std::move(previous));
    EXPECT_EQ(reported, std::vector<std::string>{"lost?"});
}

TEST(OperatorTest, SettingTheUnhandledErrorHandlerGivesBackTheOneItReplaced) {
    std::vector<std::string> first, second;
    auto previous = SetUnhandledErrorHandler([&](const std::exception_ptr& e) { first.push_back(ErrorMessage(e)); });
    // Returns the first handler, which is put back below to receive the second report.
    auto replaced = SetUnhandledErrorHandler([&](const std::exception_ptr& e) { second.push_back(ErrorMessage(e)); });
    ReportUnhandledError(Boom("to the second"));
    SetUnhandledErrorHandler(std::move(replaced));
    ReportUnhandledError(Boom("to the first"));
    // Puts back the handler from before the test while the vectors that both lambdas refer to
    // still exist.
    SetUnhandledErrorHandler(std::move(previous));
    EXPECT_EQ(first, std::vector<std::string>{"to the first"});
    EXPECT_EQ(second, std::vector<std::string>{"to the second"});
}

}  // namespace
}  // namespace Korvane::Rx
