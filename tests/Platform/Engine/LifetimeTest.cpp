/*
 * Checks what ends together with a component or an event, and what an event does when its
 * listeners change during a dispatch. Delayed calls and subscriptions tied to a component go when
 * its object is destroyed, and closing an event completes its streams.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Host.h"
#include "Support/Recorder.h"

namespace Korvane::Engine {
namespace {

// Makes RegisterMessage public, so that tests can register messages from outside the component.
class Plain : public Component {
public:
    using Component::RegisterMessage;
};

TEST(LifetimeTest, DropsTheDelayedCallsAndSubscriptionsOfADestroyedComponent) {
    Host host;
    auto component = host.CreateObject("Object")->AddComponent<Plain>();
    int calls = 0;
    int values = 0;
    component->Invoke(0.5, [&] { ++calls; });
    Rx::Subject<int> source;
    AddTo(source.Subscribe([&](int) { ++values; }), *component);
    Testing::Recorder<Rx::Unit> destroyed(component->OnDestroyAsObservable());

    component->Object().Destroy();
    // A frame of zero length carries out the destruction while the 0.5 second delay is still
    // pending; the next frame passes that delay and shows the call was dropped.
    host.RunFrame(0.0f);  // gone at the end of this frame
    host.RunFrame(1.0f);
    source.OnNext(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(values, 0);
    EXPECT_EQ(destroyed.Values().size(), 1u);
    EXPECT_TRUE(destroyed.Completed());
    // Subscribing after the destruction completes at once, so late subscribers are not left
    // waiting.
    Testing::Recorder<Rx::Unit> late(component->OnDestroyAsObservable());
    EXPECT_TRUE(late.Completed());
    EXPECT_FALSE(component->Invoke(0.1, [] {}));
}

TEST(LifetimeTest, RunsADelayedCallOfALiveComponentOnce) {
    Host host;
    auto component = host.CreateObject("Object")->AddComponent<Plain>();
    int calls = 0;
    component->Invoke(0.5, [&] { ++calls; });
    host.RunFrame(0.5f);
    host.RunFrame(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(component->Lifetime().Count(), 0u);  // the fired call lets go of its handle
}

TEST(LifetimeTest, CallsAMessageByNameOnEveryComponentThatRegisteredIt) {
    Host host;
    auto object = host.CreateObject("Object");
    auto a = object->AddComponent<Plain>();
    auto b = object->AddComponent<Plain>();
    int calls = 0;
    a->RegisterMessage("RxEnd", [&] { ++calls; });
    b->RegisterMessage("RxEnd", [&] { ++calls; });
    // The result is the number of components that received the message, zero when none registered
    // the name.
    EXPECT_EQ(object->SendMessage("RxEnd"), 2);
    EXPECT_EQ(object->SendMessage("Other"), 0);
    EXPECT_EQ(calls, 2);
}

TEST(EventTest, ToleratesListenersAddedAndRemovedWhileItDispatches) {
    Event<int> event;
    std::vector<std::string> log;
    Rx::Disposable second;
    Rx::Disposable added;
    auto first = event.AddListener([&](int v) {
        log.push_back("first " + std::to_string(v));
        second.Dispose();
        // The check on the handle keeps the second dispatch from adding another listener.
        if (!added) added = event.AddListener([&](int w) { log.push_back("added " + std::to_string(w)); });
    });
    second = event.AddListener([&](int v) { log.push_back("second " + std::to_string(v)); });
    Rx::Disposable self;
    self = event.AddListener([&](int v) {
        self.Dispose();  // its own function stays alive until it returns
        log.push_back("self " + std::to_string(v));
    });
    event.Invoke(1);
    event.Invoke(2);
    // The second listener is removed before its turn and does not run, even though the dispatch
    // had begun. The added one joins only from the next dispatch, and the one that removed itself
    // is heard once.
    EXPECT_EQ(log, (std::vector<std::string>{"first 1", "self 1", "first 2", "added 2"}));
}

TEST(EventTest, ClosingCompletesItsStreamsAndIgnoresLaterListeners) {
    Event<Rx::Unit> event;
    Testing::Recorder<Rx::Unit> stream(event.AsObservable());
    int calls = 0;
    event.AddListener([&] { ++calls; });
    auto closer = event.Closer();
    closer.Dispose();
    event.Invoke();
    // A closed event gives back an empty handle, which tests as false.
    EXPECT_FALSE(event.AddListener([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(stream.Completed());
    EXPECT_TRUE(event.IsClosed());
}

}  // namespace
}  // namespace Korvane::Engine
