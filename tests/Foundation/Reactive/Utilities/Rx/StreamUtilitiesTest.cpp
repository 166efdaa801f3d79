/*
 * Exercises the stream helpers that split tuples, compose operators, run an action on completion
 * and turn sources cold or hot, and then the Disposer that groups subscriptions. A Recorder
 * subscribes when it is constructed and keeps what arrives, so the place where it is declared
 * decides what it can see. Counters inside deferred sources show how often the source itself is
 * subscribed. Tests that need timing push values through a Subject by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Foundation/Reactive/Streams.h"
#include "Foundation/Reactive/Utilities/Rx/Disposer.h"
#include "Foundation/Reactive/Utilities/Rx/ObservableEx.h"
#include "Foundation/Reactive/Utilities/Rx/TupleEx.h"
#include "Support/Recorder.h"

namespace Korvane::Utilities::Rx {
namespace {

using namespace Korvane::Testing;
using ::Korvane::Rx::Observable;
using Strings = std::vector<std::string>;

TEST(TupleStreamsTest, ActionsAndSelectorsTakeTheItemsApart) {
    using Pair = std::pair<std::string, int>;
    using Quad = std::tuple<int, int, int, int>;
    Strings seen;
    auto pairs = Observable<Pair>::FromIterable(std::vector<Pair>{{"a", 1}, {"b", 2}});
    // The source emits during this construction, so both the side effect and the passed values can
    // be checked straight afterwards.
    Recorder<Pair> passed(
        ObservableEx::Do(pairs, [&seen](const std::string& s, int n) { seen.push_back(s + std::to_string(n)); }));
    EXPECT_EQ(seen, (Strings{"a1", "b2"}));
    EXPECT_EQ(passed.Values(), (std::vector<Pair>{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(passed.Completed());

    // This subscribes to pairs itself and not to the Do stream above, so seen gets no further
    // entries.
    Recorder<std::string> selected(
        TupleEx::SelectTup(pairs, [](const std::string& s, int n) { return s + "!" + std::to_string(n); }));
    EXPECT_EQ(selected.Values(), (Strings{"a!1", "b!2"}));
    auto quads = Observable<Quad>::Return(Quad{1, 2, 3, 4});
    // Each argument gets its own decimal place, so 1, 2, 3, 4 must give 1234; two swapped items
    // would change the number.
    Recorder<int> sums(
        TupleEx::SelectTup(quads, [](int a, int b, int c, int d) { return a * 1000 + b * 100 + c * 10 + d; }));
    EXPECT_EQ(sums.Values(), Ints{1234});
}

TEST(ObservableExTest, ComposeAppliesANamedTransformer) {
    auto doubled = [](const Observable<int>& s) { return s.Select([](int v) { return v * 2; }); };
    // Doubling comes first: 1, 2 become 2, 4 and the filter keeps 4. Filtering before doubling
    // would leave nothing.
    Recorder<int> r(ObservableEx::Compose(Of({1, 2}), doubled).Where([](int v) { return v > 2; }));
    EXPECT_EQ(r.Values(), Ints{4});
}

// Collects the errors that no subscriber handled. The handler captures this fixture, so TearDown
// has to put the previous one back before the fixture is destroyed.
class SubscribeToCompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous =
            ::Korvane::Rx::SetUnhandledErrorHandler([this](const std::exception_ptr& e) { unhandled.push_back(e); });
    }
    void TearDown() override { ::Korvane::Rx::SetUnhandledErrorHandler(std::move(previous)); }
    std::vector<std::exception_ptr> unhandled;
    ::Korvane::Rx::UnhandledErrorHandler previous;
};

TEST_F(SubscribeToCompletionTest, RunsTheActionAtTheEndAndLeavesErrorsUnhandled) {
    int completions = 0;
    ObservableEx::SubscribeToCompletion(Of({1, 2}), [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(unhandled.empty());

    // The failing source must not run the action, so the count stays at 1 from the first call and
    // the error arrives at the handler instead.
    ObservableEx::SubscribeToCompletion(Observable<int>::Throw(OtherError()), [&completions] { ++completions; });
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(unhandled.size(), 1u);
    EXPECT_TRUE(IsError<OtherError>(unhandled[0]));
}

TEST(ObservableExTest, ToColdRecordsFromTheCallOn) {
    int subscriptions = 0;
    // Defer runs its function for each subscription, which makes the counter a count of
    // subscriptions to the source.
    auto source = Observable<int>::Defer([&subscriptions] {
        ++subscriptions;
        return Of({1, 2});
    });
    // The subscription happens inside this call, before there is any recorder. The two late
    // recorders are then served from the recording, so the count stays at 1.
    auto cold = ObservableEx::ToCold(source);
    EXPECT_EQ(subscriptions, 1);
    Recorder<int> late(cold);
    Recorder<int> later(cold);
    EXPECT_EQ(late.Values(), (Ints{1, 2}));
    EXPECT_EQ(later.Values(), (Ints{1, 2}));
    EXPECT_TRUE(later.Completed());
    EXPECT_EQ(subscriptions, 1);

    ::Korvane::Rx::Subject<int> live;
    // Recording has to begin before the first OnNext, because a Subject does not replay. The
    // recorder joined gets 1 from the recording and 2 live, while afterTheEnd gets 1, 2 and then
    // the stored error.
    auto recorded = ObservableEx::ToCold(live.AsObservable());
    live.OnNext(1);
    Recorder<int> joined(recorded);
    live.OnNext(2);
    live.OnError(Raise<OtherError>("end"));
    Recorder<int> afterTheEnd(recorded);
    EXPECT_EQ(joined.Values(), (Ints{1, 2}));
    EXPECT_EQ(afterTheEnd.Values(), (Ints{1, 2}));
    EXPECT_TRUE(afterTheEnd.FailedWith<OtherError>());
}

TEST(ObservableExTest, HotFormsShareOneSubscription) {
    int subscriptions = 0;
    ::Korvane::Rx::Subject<int> subject;
    // The subject is captured by copy, yet values pushed into the outer one arrive here: copies
    // share the same state.
    auto source = Observable<int>::Defer([&subscriptions, subject] {
        ++subscriptions;
        return subject.AsObservable();
    });

    auto connectable = ObservableEx::ToConnectableHot(source);
    Recorder<int> a(connectable.AsObservable());
    Recorder<int> b(connectable.AsObservable());
    EXPECT_EQ(subscriptions, 0);
    // Connecting is what subscribes to the source. Both recorders are attached by now, so neither
    // misses the 1 pushed next.
    auto connection = connectable.Connect();
    subject.OnNext(1);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a.Values(), Ints{1});
    EXPECT_EQ(b.Values(), Ints{1});
    // Ends the first subscription, so that the HasObservers check at the end depends on the hot
    // stream alone.
    connection.Dispose();

    auto hot = ObservableEx::ToHot(source);
    Recorder<int> c(hot);
    Recorder<int> d(hot);
    // One subscription came from the connectable and one from the hot stream: c opens it and d
    // joins it.
    EXPECT_EQ(subscriptions, 2);
    c.Dispose();
    d.Dispose();
    // With its last subscriber gone, the hot stream must have let go of the source.
    EXPECT_FALSE(subject.HasObservers());
}

TEST(DisposerTest, DisposesInOrderOnceAndLetsGoOfTheEntries) {
    Strings order;
    auto entry = [&order](std::string name) {
        return ::Korvane::Rx::Disposable::Create([&order, name] { order.push_back(name); });
    };
    auto first = entry("first");
    // Watches the entry's state without keeping it alive. Once first is cleared below, the
    // disposer's list is what still holds it, so expiry shows that the list was emptied.
    std::weak_ptr<::Korvane::Rx::detail::DisposableState> held = first.State();
    auto disposer = Disposer::Create();
    // The empty Disposable in the middle must be passed over without disturbing the order of its
    // neighbours.
    disposer.Add(first).Add(::Korvane::Rx::Disposable()).Add(entry("second"));
    first = {};
    disposer.Dispose();
    EXPECT_EQ(order, (Strings{"first", "second"}));
    EXPECT_TRUE(held.expired());
    disposer.Dispose();
    EXPECT_EQ(order.size(), 2u);
}

TEST(DisposerTest, AFailingEntryStopsTheDisposalAndKeepsTheList) {
    Strings order;
    auto disposer = Disposer::Create();
    auto first = ::Korvane::Rx::Disposable::Create([&order] { order.push_back("first"); });
    auto last = ::Korvane::Rx::Disposable::Create([&order] { order.push_back("last"); });
    std::weak_ptr<::Korvane::Rx::detail::DisposableState> held = first.State();
    disposer.Add(first).Add(::Korvane::Rx::Disposable::Create([] { throw OtherError("stuck"); })).Add(last);
    first = {};
    // The exception leaves Dispose at the second entry, so last is untouched, and the list is
    // kept, which is why held has not expired.
    EXPECT_THROW(disposer.Dispose(), OtherError);
    EXPECT_EQ(order, Strings{"first"});
    EXPECT_FALSE(last.IsDisposed());
    EXPECT_FALSE(held.expired());
    // The entries are all still there: the next call goes past the one that failed.
    disposer.Dispose();
    // The entry first is visited again but its action runs only once, so the retry adds just
    // "last". The list is released after this complete pass.
    EXPECT_EQ(order, (Strings{"first", "last"}));
    EXPECT_TRUE(held.expired());
}

}  // namespace
}  // namespace Korvane::Utilities::Rx
