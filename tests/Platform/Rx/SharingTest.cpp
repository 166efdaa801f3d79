/*
 * Checks when a shared stream connects to its source, what observers get that join late, and when
 * the connection ends. The tests push values by hand through a Subject, let a Recorder per
 * observer note what arrived, and then compare the lists. In the Share tests observers connect and
 * disconnect the source by coming and going; in most of the Publish tests Connect and the handle
 * it returns do so.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Rx/Rx.h"
#include "Support/Recorder.h"

namespace Korvane::Rx {
namespace {

using Testing::Recorder;
using Ints = std::vector<int>;

// The factory runs once per subscription to the returned stream, so the counter shows how often a
// share really went back to its source. Both arguments are captured by reference and must outlive
// the stream.
Observable<int> Counted(Subject<int>& source, int& subscriptions) {
    return Observable<int>::Defer([&] {
        ++subscriptions;
        return source.AsObservable();
    });
}

TEST(ShareTest, ObserversShareOneSubscriptionAndLaterOnesGetOnlyLaterValues) {
    int subscriptions = 0;
    Subject<int> source;
    auto shared = Counted(source, subscriptions).Share();
    Recorder<int> a(shared);
    source.OnNext(1);
    Recorder<int> b(shared);
    source.OnNext(2);
    EXPECT_EQ(subscriptions, 1);
    EXPECT_EQ(a.Values(), (Ints{1, 2}));
    EXPECT_EQ(b.Values(), Ints{2});
}

TEST(ShareTest, ReconnectsAfterTheLastObserverLeaves) {
    int subscriptions = 0;
    Subject<int> source;
    auto shared = Counted(source, subscriptions).Share();
    {
        Recorder<int> a(shared);
        Recorder<int> b(shared);
        source.OnNext(1);
    }
    // The end of the block destroyed both recorders, and with the last one gone the source lost
    // its subscriber. The next observer therefore makes a second subscription.
    EXPECT_FALSE(source.HasObservers());
    Recorder<int> c(shared);
    source.OnNext(2);
    EXPECT_EQ(subscriptions, 2);
    EXPECT_EQ(c.Values(), Ints{2});
}

TEST(ShareTest, AShareWhoseSourceEndedGivesLaterObserversThatEnd) {
    int runs = 0;
    auto shared = Observable<int>::Defer([&] {
                      ++runs;
                      // The 5 and the end both arrive while a is still subscribing, so b meets a
                      // share that is already over and the factory is not run again.
                      return Observable<int>::Return(5);
                  }).Share();
    Recorder<int> a(shared);
    Recorder<int> b(shared);
    EXPECT_EQ(a.Values(), Ints{5});
    EXPECT_TRUE(b.Values().empty());
    EXPECT_TRUE(b.Completed());
    EXPECT_EQ(runs, 1);
}

TEST(ShareTest, StartWithBeforeAShareReachesOnlyTheObserverThatConnects) {
    Subject<int> source;
    // The 0 is emitted while the first observer connects the share, before the second one exists.
    auto shared = source.AsObservable().StartWith(0).Share();
    Recorder<int> first(shared);
    Recorder<int> second(shared);
    source.OnNext(1);
    EXPECT_EQ(first.Values(), (Ints{0, 1}));
    EXPECT_EQ(second.Values(), Ints{1});
}

TEST(ShareTest, StartWithAfterAShareReachesEveryObserver) {
    Subject<int> source;
    // Here StartWith sits outside the share, so each subscription gets its own 0 before joining
    // the shared source.
    auto shared = source.AsObservable().Share().StartWith(0);
    Recorder<int> first(shared);
    Recorder<int> second(shared);
    source.OnNext(1);
    EXPECT_EQ(first.Values(), (Ints{0, 1}));
    EXPECT_EQ(second.Values(), (Ints{0, 1}));
}

TEST(PublishTest, ConnectStartsTheSourceAndItsHandleStopsIt) {
    Subject<int> source;
    auto published = source.AsObservable().Publish();
    Recorder<int> r(published.AsObservable());
    // Nothing is connected to the source yet, so this value is lost although r is already
    // listening.
    source.OnNext(1);
    auto connection = published.Connect();
    source.OnNext(2);
    connection.Dispose();
    source.OnNext(3);
    EXPECT_EQ(r.Values(), Ints{2});
    EXPECT_FALSE(source.HasObservers());
}

TEST(PublishTest, ReplayGivesLateObserversWhatTheConnectionDelivered) {
    Subject<int> source;
    auto replayed = source.AsObservable().Replay();
    auto connection = replayed.Connect();
    source.OnNext(1);
    source.OnNext(2);
    Recorder<int> late(replayed.AsObservable());
    source.OnNext(3);
    EXPECT_EQ(late.Values(), (Ints{1, 2, 3}));
    connection.Dispose();
}

TEST(PublishTest, RefCountDisconnectingDuringTheFirstDeliveryStopsTheSource) {
    Subject<int> source;
    auto shared = source.AsObservable().StartWith(0).Share();
    // Take(1) finishes on the 0, which arrives while the share is still connecting. The observer
    // count thus falls back to zero inside the subscribe call, and the connection to the source
    // must still be undone.
    Recorder<int> first(shared.Take(1));
    source.OnNext(1);
    EXPECT_EQ(first.Values(), Ints{0});
    EXPECT_TRUE(first.Completed());
    EXPECT_FALSE(source.HasObservers());
}

}  // namespace
}  // namespace Korvane::Rx
