/*
 * Checks the operators that pick a first value, switch to a fallback, map or filter values, join
 * streams or turn functions into streams. Several exist in two libraries, and running both forms
 * on the same sources shows where they agree and where they differ. A recorder subscribes as soon
 * as it is constructed and collects values and the end, while counters in the lambdas show whether
 * and how often a function ran. The tests with subjects send values by hand, to check when a
 * source is released and what happens after disposal.
 */
#include "Foundation/Reactive/EngineReactiveX/EngineRxExtensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Foundation/Reactive/EngineReactiveX/CreateObservable.h"
#include "Foundation/Reactive/Observables/ObservableExtensions.h"
#include "Foundation/Reactive/Streams.h"
#include "Support/Recorder.h"

namespace Korvane::EngineReactiveX {
namespace {

using namespace Korvane::Testing;
using Observables::MaybeNullValueException;
using Rx::Observable;
using Fallback = std::function<Observable<int>()>;
using FirstValueOperator = std::function<Observable<int>(const Observable<int>&, Fallback)>;

// The two failures are kept apart because some operators treat the exception for a null value
// differently from other errors.
enum class End { Completed, FailedWithMaybeNull, FailedWithBase };

// What one operator must do with one source: the values delivered, how the stream ends, and
// whether the fallback function was called.
struct Outcome {
    Ints values;
    End end;
    bool fallback;
};

// One operator with its expected outcome for each kind of source. The outcomes stand in the order
// in which the sources are listed in the test.
struct FirstValueCase {
    std::string name;
    FirstValueOperator op;
    Outcome withValues, empty, maybeNull, baseError;
};

// The predicate for the operators that switch only on chosen errors. It also accepts classes
// derived from BaseError, and the test relies on that by throwing a derived one.
bool IsBase(const std::exception_ptr& e) {
    return IsError<BaseError>(e);
}

// Every first-value operator of both libraries against the four kinds of source.
TEST(FirstValueOperatorsTest, DeliverTheFirstValueOrSwitchToTheFallback) {
    // The source offers 1 and 2, but only the first value may pass before the stream completes.
    const Outcome first{{1}, End::Completed, false};
    // The fallback is not limited to one value: both 7 and 8 arrive.
    const Outcome switched{{7, 8}, End::Completed, true};
    const Outcome quiet{{}, End::Completed, false};
    const Outcome maybeNull{{}, End::FailedWithMaybeNull, false};
    const Outcome base{{}, End::FailedWithBase, false};
    // The columns are values, empty, null-value exception and derived error. The two forms of
    // SwitchIfEmpty differ in the third one: the newer treats that exception like an empty source
    // and switches, while the older passes it on. The error operators leave an empty source empty,
    // and the two with a predicate switch only on the derived error.
    const FirstValueCase cases[] = {
        {"SwitchIfEmpty", [](const Observable<int>& s, Fallback f) { return EngineRxExtensions::SwitchIfEmpty(s, f); },
         first, switched, switched, base},
        {"older SwitchIfEmpty",
         [](const Observable<int>& s, Fallback f) {
             return Korvane::Observables::ObservableExtensions::SwitchIfEmpty(s, f);
         },
         first, switched, maybeNull, base},
        {"SwitchIfError", [](const Observable<int>& s, Fallback f) { return EngineRxExtensions::SwitchIfError(s, f); },
         first, quiet, switched, switched},
        {"older SwitchIfError",
         [](const Observable<int>& s, Fallback f) {
             return Korvane::Observables::ObservableExtensions::SwitchIfError(s, f);
         },
         first, quiet, switched, switched},
        {"CatchErrorWhere",
         [](const Observable<int>& s, Fallback f) { return EngineRxExtensions::CatchErrorWhere(s, IsBase, f); }, first,
         quiet, maybeNull, switched},
        {"OnErrorSwitchWhen",
         [](const Observable<int>& s, Fallback f) {
             return Korvane::Observables::ObservableExtensions::OnErrorSwitchWhen(s, IsBase, f);
         },
         first, quiet, maybeNull, switched},
    };
    for (const auto& c : cases) {
        const std::pair<std::string, std::pair<Observable<int>, Outcome>> sources[] = {
            {"values 1, 2", {Of({1, 2}), c.withValues}},
            {"empty", {Observable<int>::Empty(), c.empty}},
            {"MaybeNullValueException", {Observable<int>::Throw(MaybeNullValueException()), c.maybeNull}},
            {"derived of BaseError", {Observable<int>::Throw(DerivedError()), c.baseError}},
        };
        for (const auto& [sourceName, entry] : sources) {
            SCOPED_TRACE(c.name + " over " + sourceName);
            const auto& [source, expected] = entry;
            int calls = 0;
            // The fallback is passed as a function that counts its calls, so the test can tell a
            // fallback that was not needed from one that was built and ignored.
            Recorder<int> r(c.op(source, [&calls] {
                ++calls;
                return Of({7, 8});
            }));
            EXPECT_EQ(r.Values(), expected.values);
            EXPECT_EQ(calls, expected.fallback ? 1 : 0);
            switch (expected.end) {
                case End::Completed:
                    EXPECT_TRUE(r.Completed());
                    EXPECT_FALSE(r.Failed());
                    break;
                case End::FailedWithMaybeNull:
                    EXPECT_TRUE(r.FailedWith<MaybeNullValueException>());
                    EXPECT_EQ(r.ErrorMessage(), "Value cannot be null");
                    break;
                case End::FailedWithBase:
                    // The error must arrive with its own derived class, not reduced to the base.
                    EXPECT_TRUE(r.FailedWith<DerivedError>());
                    break;
            }
        }
    }
}

TEST(SwitchIfEmptyTest, CompletesAtTheFirstValueAndLetsGoOfTheSource) {
    Rx::Subject<int> source;
    Recorder<int> r(EngineRxExtensions::SwitchIfEmpty(source.AsObservable(), [] { return Of({9}); }));
    // The result completes at 4 and drops its subscription inside this call, so the 5 is sent to a
    // source without observers.
    source.OnNext(4);
    source.OnNext(5);
    EXPECT_EQ(r.Values(), Ints{4});
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(source.HasObservers());
}

TEST(SwitchIfEmptyTest, EachSubscriptionDecidesOnItsOwnSource) {
    int subscriptions = 0;
    // Defer runs its function for each subscription: the first gets a stream with 1 and the second
    // an empty one. An operator that remembered across subscriptions that a value had come would
    // not switch for the second.
    auto source = Observable<int>::Defer([&subscriptions] { return ++subscriptions == 1 ? Of({1}) : Of({}); });
    auto result = EngineRxExtensions::SwitchIfEmpty(source, [] { return Of({2}); });
    Recorder<int> first(result);
    Recorder<int> second(result);
    EXPECT_EQ(first.Values(), Ints{1});
    EXPECT_EQ(second.Values(), Ints{2});
}

TEST(SwitchIfEmptyTest, DisposingBeforeTheEndCancelsTheSourceAndNeverCallsTheFallback) {
    Rx::Subject<int> source;
    int calls = 0;
    Recorder<int> r(EngineRxExtensions::SwitchIfEmpty(source.AsObservable(), [&calls] {
        ++calls;
        return Of({1});
    }));
    r.Dispose();
    EXPECT_FALSE(source.HasObservers());
    // The source now ends without a value, which would start the fallback if the result were still
    // listening.
    source.OnCompleted();
    EXPECT_EQ(calls, 0);
}

TEST(SwitchIfEmptyTest, AStartedFallbackRunsToItsEndAfterTheResultIsDisposed) {
    Rx::Subject<int> fallback;
    Ints seenByFallback;
    // The values are recorded before they reach the result, so this list shows what the fallback
    // still produces after the result was disposed.
    auto watched = fallback.AsObservable().Do([&seenByFallback](int v) { seenByFallback.push_back(v); });
    Recorder<int> r(EngineRxExtensions::SwitchIfEmpty(Observable<int>::Empty(), [watched] { return watched; }));
    fallback.OnNext(1);
    r.Dispose();
    fallback.OnNext(2);
    // Disposing the result stops delivery but does not cancel a fallback that has started: the 2
    // is seen by the fallback's own list and not by the recorder. The recorder gets no end either,
    // even when the fallback completes.
    EXPECT_TRUE(fallback.HasObservers());
    EXPECT_EQ(seenByFallback, (Ints{1, 2}));
    EXPECT_EQ(r.Values(), Ints{1});
    EXPECT_FALSE(r.Ended());
    fallback.OnCompleted();
    EXPECT_FALSE(r.Ended());
}

TEST(SwitchIfEmptyTest, TheFallbackEndsTheResultWithItsOwnEnd) {
    Rx::Subject<int> fallback;
    Recorder<int> r(
        EngineRxExtensions::SwitchIfEmpty(Observable<int>::Empty(), [fallback] { return fallback.AsObservable(); }));
    fallback.OnNext(3);
    // The fallback's error becomes the error of the result, after the values that came before it.
    fallback.OnError(Raise<OtherError>("late"));
    EXPECT_EQ(r.Values(), Ints{3});
    EXPECT_TRUE(r.FailedWith<OtherError>());
    EXPECT_FALSE(fallback.HasObservers());
}

TEST(SwitchIfEmptyTest, AThrowingFallbackFunctionFailsTheResult) {
    // The return type is written out because the body only throws, and the compiler would
    // otherwise deduce void. The exception must arrive as the stream's error instead of leaving
    // the subscribe call.
    Recorder<int> r(EngineRxExtensions::SwitchIfEmpty(Observable<int>::Empty(),
                                                      []() -> Observable<int> { throw OtherError("no fallback"); }));
    EXPECT_TRUE(r.FailedWith<OtherError>());
}

TEST(CatchErrorWhereTest, AThrowingPredicateFailsTheResultWithItsError) {
    int calls = 0;
    // The error that the caller sees is the one thrown by the predicate, which replaces the
    // original, and the fallback is not started.
    Recorder<int> r(EngineRxExtensions::CatchErrorWhere(
        Observable<int>::Throw(BaseError()), [](const std::exception_ptr&) -> bool { throw OtherError("predicate"); },
        [&calls] {
            ++calls;
            return Of({1});
        }));
    EXPECT_TRUE(r.FailedWith<OtherError>());
    EXPECT_EQ(calls, 0);
}

TEST(SelectErrorTest, MapsErrorsAndPassesValuesAndCompletion) {
    // Putting the old message into the new error proves that the mapping function received the
    // original one.
    auto toOther = [](const std::exception_ptr& e) { return Raise<OtherError>("mapped " + ErrorMessage(e)); };
    const std::function<Observable<int>(const Observable<int>&)> forms[] = {
        [toOther](const Observable<int>& s) { return EngineRxExtensions::SelectError(s, toOther); },
        [toOther](const Observable<int>& s) {
            return Korvane::Observables::ObservableExtensions::SelectError(s, toOther);
        },
    };
    for (const auto& form : forms) {
        Recorder<int> passing(form(Of({1, 2})));
        EXPECT_EQ(passing.Values(), (Ints{1, 2}));
        EXPECT_TRUE(passing.Completed());

        // The source yields 1 before it fails, so the check covers both a value passed unchanged
        // and a mapped error in one stream.
        Recorder<int> failing(form(Of({1}).Concat(Observable<int>::Throw(BaseError("e")))));
        EXPECT_EQ(failing.Values(), Ints{1});
        EXPECT_TRUE(failing.FailedWith<OtherError>());
        EXPECT_EQ(failing.ErrorMessage(), "mapped e");
    }
}

TEST(SelectMaybeTest, EmitsPresentResultsAndCompletesAtTheFirstAbsentOne) {
    Rx::Subject<int> source;
    Recorder<std::string> r(EngineRxExtensions::SelectMaybe(
        source.AsObservable(), [](int v) { return v > 0 ? Just(std::to_string(v)) : Maybe<std::string>(); }));
    // The 0 maps to an absent value, which ends the stream instead of being skipped, so the 3 is
    // not delivered although it would map to a present one.
    for (int v : {1, 2, 0, 3}) source.OnNext(v);
    EXPECT_EQ(r.Values(), (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(source.HasObservers());
}

TEST(SelectMaybeTest, PassesTheSourceEnds) {
    auto present = [](int v) { return Just(v); };
    Recorder<int> completed(EngineRxExtensions::SelectMaybe(Of({1}), present));
    EXPECT_EQ(completed.Values(), Ints{1});
    EXPECT_TRUE(completed.Completed());
    // An error of the source passes through unchanged, and the mapping function has nothing to
    // map.
    Recorder<int> failed(EngineRxExtensions::SelectMaybe(Observable<int>::Throw(OtherError()), present));
    EXPECT_TRUE(failed.FailedWith<OtherError>());
}

// The virtual destructor makes the class polymorphic, which a checked downcast at run time needs.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {
    int radius = 0;
};
struct Disc final : Circle {};
struct Square final : Shape {};

TEST(SelectWhereTest, KeepsInstancesOfTheClassAndItsSubclasses) {
    auto circle = std::make_shared<Circle>();
    auto disc = std::make_shared<Disc>();
    // Disc derives from Circle and passes the filter. Square is an unrelated class and the null
    // pointer is no instance of anything, so both are left out.
    auto shapes = Observable<std::shared_ptr<Shape>>::FromIterable(
        std::vector<std::shared_ptr<Shape>>{circle, std::make_shared<Square>(), nullptr, disc});
    Recorder<std::shared_ptr<Circle>> r(EngineRxExtensions::SelectWhere<Circle>(shapes));
    EXPECT_EQ(r.Values(), (std::vector<std::shared_ptr<Circle>>{circle, disc}));
    EXPECT_TRUE(r.Completed());

    Recorder<std::shared_ptr<Circle>> older(Korvane::Observables::ObservableExtensions::SelectWhere<Circle>(shapes));
    EXPECT_EQ(older.Values().size(), 2u);
}

TEST(SelectWhereTest, PicksOneAlternativeOfAVariant) {
    using Event = std::variant<int, std::string>;
    // The same operator also works on a variant, where it keeps the elements holding the asked
    // type and unwraps them.
    auto events = Observable<Event>::FromIterable(std::vector<Event>{1, std::string("a"), 2});
    Recorder<std::string> r(EngineRxExtensions::SelectWhere<std::string>(events));
    EXPECT_EQ(r.Values(), std::vector<std::string>{"a"});
}

TEST(ConcatObservablesTest, SubscribesEachStreamAfterThePreviousCompleted) {
    Rx::Subject<int> first;
    int secondSubscriptions = 0;
    // The counter rises when the second stream is subscribed, not when it is built, so it shows
    // that joining waits for the first stream to complete.
    auto second = Observable<int>::Defer([&secondSubscriptions] {
        ++secondSubscriptions;
        return Of({3});
    });
    Recorder<int> r(EngineRxExtensions::ConcatObservables(first.AsObservable(), second));
    first.OnNext(1);
    EXPECT_EQ(secondSubscriptions, 0);
    first.OnCompleted();
    EXPECT_EQ(secondSubscriptions, 1);
    EXPECT_EQ(r.Values(), (Ints{1, 3}));
    EXPECT_TRUE(r.Completed());
}

TEST(ConcatObservablesTest, EndsAtTheFirstErrorAndCompletesAtOnceWithoutStreams) {
    // The stream with 2 comes after the failing one and must not be reached.
    Recorder<int> failing(Korvane::Observables::ObservableExtensions::ConcatObservables(
        Of({1}), Observable<int>::Throw(OtherError()), Of({2})));
    EXPECT_EQ(failing.Values(), Ints{1});
    EXPECT_TRUE(failing.FailedWith<OtherError>());

    // The element type has to be given explicitly, since there are no arguments to deduce it from.
    Recorder<int> none(EngineRxExtensions::ConcatObservables<int>());
    EXPECT_TRUE(none.Completed());
}

TEST(CreateObservableTest, RunsTheWorkAtEverySubscription) {
    int calls = 0;
    // The counter makes each run give a different result: 10 for the first subscription and 20 for
    // the second. A stream that cached its result would give 10 twice.
    auto fromFunction = CreateObservable::FromFunction([&calls] { return ++calls * 10; });
    Recorder<int> first(fromFunction);
    Recorder<int> second(fromFunction);
    EXPECT_EQ(first.Values(), Ints{10});
    EXPECT_EQ(second.Values(), Ints{20});
    EXPECT_TRUE(second.Completed());

    int actions = 0;
    // An action has no result, so each subscription runs it once and receives a single unit.
    auto older = Korvane::Observables::ObservableExtensions::FromAction([&actions] { ++actions; });
    Recorder<Rx::Unit> a(older);
    Recorder<Rx::Unit> b(older);
    EXPECT_EQ(actions, 2);
    EXPECT_EQ(b.Values().size(), 1u);
    EXPECT_TRUE(b.Completed());
}

TEST(CreateObservableTest, AThrowingActionOrSubscriberBecomesTheError) {
    // The unit follows the action, so when the action throws there is no value, only the error.
    Recorder<Rx::Unit> throwingAction(CreateObservable::FromAction([] { throw OtherError("action"); }));
    EXPECT_TRUE(throwingAction.Values().empty());
    EXPECT_TRUE(throwingAction.FailedWith<OtherError>());

    std::exception_ptr error;
    bool completed = false;
    auto subscription =
        CreateObservable::FromFunction([] { return 1; })
            .Subscribe([](int) { throw BaseError("subscriber"); }, [&error](const std::exception_ptr& e) { error = e; },
                       [&completed] { completed = true; });
    EXPECT_TRUE(IsError<BaseError>(error));
    EXPECT_FALSE(completed);
    subscription.Dispose();
}

}  // namespace
}  // namespace Korvane::EngineReactiveX
