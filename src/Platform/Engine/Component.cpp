/*
 * Carries a component through its life: ApplyState wakes, enables and disables it, the Run methods
 * pass on the host's frame calls, and DestroyImmediate and Teardown end it. The flags awake_,
 * started_, live_ and destroyed_ are set before the matching callback runs, so a callback that
 * calls back into the component meets the new state. Callbacks go through Call, so one that throws
 * does not break the sequence.
 */
#include "Platform/Engine/Component.h"

#include <algorithm>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Engine {

GameObject& Component::Object() const {
    auto owner = owner_.lock();
    if (!owner) throw DestroyedObjectError("component's game object");
    // The lock ends with this call, so the reference is good only while something else owns the
    // object.
    return *owner;
}

Transform& Component::Transform() const {
    return Object().Transform();
}

Host& Component::Host() const {
    return Object().Host();
}

const std::string& Component::Name() const {
    return Object().Name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    auto owner = owner_.lock();
    // While the host is assembling, only the flag changes and no callback runs.
    if (!owner || destroyed_ || !owner->host_ || owner->host_->IsAssembling()) return;
    ApplyState(owner->ActiveInHierarchy());
}

void Component::ApplyState(bool objectActive) {
    if (destroyed_) return;
    // A callback may drop the last outside reference to this component; keep holds it until the
    // method returns.
    auto keep = shared_from_this();
    // Awake depends on the object alone, so a disabled component on an active object still wakes,
    // once in its life.
    if (objectActive && !awake_) {
        awake_ = true;
        Call([this] { Awake(); });
        if (destroyed_) return;
    }
    auto owner = owner_.lock();
    // Asks the owner again because Awake may have deactivated the object, which makes the argument
    // stale.
    const bool shouldLive = objectActive && enabled_ && owner && owner->host_ && owner->ActiveInHierarchy();
    if (shouldLive && !live_) {
        // Set before OnEnable: if that calls SetEnabled(false), the nested ApplyState sees a live
        // component and runs OnDisable.
        live_ = true;
        owner->host_->Register(keep);
        Call([this] { OnEnable(); });
    } else if (!shouldLive && live_) {
        live_ = false;
        Call([this] { OnDisable(); });
    }
}

void Component::RunStart() {
    // Start runs once in a lifetime; disabling and enabling again does not repeat it.
    if (started_ || !live_) return;
    started_ = true;
    Call([this] { Start(); });
}

void Component::RunUpdate() {
    if (!live_ || !started_) return;
    Call([this] { Update(); });
}

void Component::RunFixedUpdate() {
    if (!live_ || !started_) return;
    Call([this] { FixedUpdate(); });
}

void Component::Destroy() {
    if (destroyed_ || destroyQueued_) return;
    auto owner = owner_.lock();
    // Without a host there is no queue to wait in, so the component goes at once.
    if (!owner || !owner->host_) {
        DestroyImmediate();
        return;
    }
    destroyQueued_ = true;
    owner->host_->QueueDestroy(shared_from_this());
}

void Component::DestroyImmediate() {
    if (destroyed_) return;
    auto keep = shared_from_this();
    if (live_) {
        live_ = false;
        Call([this] { OnDisable(); });
    }
    // Set before OnDestroy, so Invoke and StartRoutine called from there return empty handles. A
    // component that never woke gets no OnDestroy.
    destroyed_ = true;
    if (awake_) Call([this] { OnDestroy(); });
    Teardown();
    if (auto owner = owner_.lock()) owner->RemoveComponent(this);
}

void Component::Teardown() {
    StopAllRoutines();
    try {
        lifetime_.Dispose();
    } catch (...) {
        Rx::ReportUnhandledError(std::current_exception());
    }
    messages_.clear();
    if (onDestroy_) {
        // The subject is moved out while it fires and put back afterwards, so that later
        // subscribers get the replayed unit and completion.
        auto subject = std::move(onDestroy_);
        subject->OnNext(Rx::unit);
        subject->OnCompleted();
        onDestroy_ = subject;
    }
}

Rx::Observable<Rx::Unit> Component::OnDestroyAsObservable() {
    if (!onDestroy_) {
        // Nobody asked before the destruction, so there is no subject to replay and a ready-made
        // unit stands in.
        if (destroyed_) return Rx::Observable<Rx::Unit>::Return(Rx::unit);
        onDestroy_ = std::make_shared<Rx::ReplaySubject<Rx::Unit>>(1);
    }
    return onDestroy_->AsObservable();
}

Rx::Disposable Component::Invoke(double seconds, std::function<void()> action) {
    if (destroyed_) return {};
    auto& host = Host();
    std::weak_ptr<Component> weak = shared_from_this();
    // The callback needs its own disposable, which exists only after host.Invoke returns; the
    // shared holder lets it be filled in afterwards. The callback then takes the spent entry out
    // of lifetime_, which would otherwise grow with each call.
    auto holder = std::make_shared<Rx::Disposable>();
    *holder = host.Invoke(seconds, [weak, holder, action = std::move(action)] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        self->lifetime_.Remove(*holder);
        action();
    });
    lifetime_.Add(*holder);
    return *holder;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    auto owner = owner_.lock();
    if (!owner || !owner->host_ || !owner->ActiveInHierarchy()) return {};
    // Finished and released routines are cleared out at each start, so the list does not grow with
    // every routine ever run.
    std::erase_if(routines_, [](const std::weak_ptr<detail::RoutineState>& r) {
        auto s = r.lock();
        return !s || s->Finished();
    });
    auto handle = owner->host_->Start(std::move(routine), shared_from_this());
    if (auto state = handle.State()) routines_.push_back(state);
    return handle;
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    // The list is moved out first, so a routine started or stopped meanwhile cannot disturb the
    // loop.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& r : routines) RoutineHandle(r).Stop();
}

void Component::RegisterMessage(std::string name, std::function<void()> handler) {
    // A name has one handler; registering it again replaces the old one.
    for (auto& [n, h] : messages_) {
        if (n == name) {
            h = std::move(handler);
            return;
        }
    }
    messages_.emplace_back(std::move(name), std::move(handler));
}

bool Component::ReceiveMessage(std::string_view name) {
    if (destroyed_) return false;
    for (const auto& [n, h] : messages_) {
        if (n == name) {
            auto keep = shared_from_this();
            auto handler = h;  // the handler may replace itself while it runs
            Call(handler);
            // True means that a handler was found, even if it threw, since Call reports the error.
            return true;
        }
    }
    return false;
}

}  // namespace Korvane::Engine
