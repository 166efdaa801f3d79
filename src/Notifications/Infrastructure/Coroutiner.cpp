/*
 * Delayed actions run as engine routines on one shared component, which is looked up or rebuilt on
 * request and waits by checking the host's unscaled clock.
 */
#include "Notifications/Infrastructure/Coroutiner.h"

#include <algorithm>

namespace Korvane::Notifications::Infrastructure {

std::shared_ptr<Coroutiner> Coroutiner::SharedInstance() {
    // The weak pointer lets the component die with its owner instead of being kept alive by this
    // static.
    static std::weak_ptr<Coroutiner> shared;
    static const Engine::Host* sharedHost = nullptr;
    auto& host = Engine::Host::Current();
    auto instance = shared.lock();
    // A live instance from another host is not reused, because its routines would run on that
    // host's clock.
    if (instance && sharedHost == &host && !instance->IsDestroyed()) {
        auto object = instance->ObjectPtr();
        if (object && !object->IsDestroyed()) return instance;
    }
    instance = host.CreateObject(ObjectName)->AddComponent<Coroutiner>();
    shared = instance;
    sharedHost = &host;
    return instance;
}

Engine::RoutineHandle Coroutiner::RunAfterUnscaled(double seconds, std::function<void()> action) {
    return StartRoutine(WaitThenRun(seconds, std::move(action)));
}

Engine::Routine Coroutiner::WaitThenRun(double seconds, std::function<void()> action) {
    // A negative wait counts as zero, so an overdue action still runs.
    const double due = Host().Time().UnscaledTime() + std::max(seconds, 0.0);
    co_await Engine::WaitUntil{[this, due] { return Host().Time().UnscaledTime() >= due; }};
    action();
}

}  // namespace Korvane::Notifications::Infrastructure
