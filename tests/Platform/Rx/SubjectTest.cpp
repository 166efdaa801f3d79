#include <gtest/gtest.h>

#include <string>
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
        if (v == 1) subject.OnNext(2);
    });
    auto b = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    a.Dispose();
    b.Dispose();
}

TEST(ShareTest, ReconnectsAfterTheLastObserverLeaves) {
    int subscriptions = 0;
    Subject<int> source;
    auto shared = Observable<int>::Defer([&] {
                      ++subscriptions;
                      return source.AsObservable();
                  }).Share();
    {
        Recorder<int> a(shared);
        Recorder<int> b(shared);
        source.OnNext(1);
        EXPECT_EQ(subscriptions, 1);
        EXPECT_EQ(a.Values(), std::vector<int>{1});
        EXPECT_EQ(b.Values(), std::vector<int>{1});
    }
    EXPECT_FALSE(source.HasObservers());
    Recorder<int> c(shared);
    EXPECT_EQ(subscriptions, 2);
    source.OnNext(2);
    EXPECT_EQ(c.Values(), std::vector<int>{2});
}

}  // namespace
}  // namespace Korvane::Rx
