#pragma once

#include <cstdint>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Engine {

class GameObject;
class Host;
class Transform;

// A behaviour attached to a game object. The host calls it in the engine's order: Awake then OnEnable when it
// is added to (or its object becomes) active in the hierarchy, Start before its first Update, FixedUpdate on every
// physics step and Update once a frame while it is active and enabled, OnDisable, OnDestroy, and the application's focus, pause and quit notices.
// Everything registered through the component (subscriptions, delayed calls, routines) ends when it is destroyed.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object it sits on; DestroyedObjectError once that object is gone.
    GameObject& Object() const;
    std::shared_ptr<GameObject> ObjectPtr() const { return owner_.lock(); }
    Engine::Transform& Transform() const;
    Engine::Host& Host() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled on an object that is active in the hierarchy, as the host sees it.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsAwake() const { return awake_; }
    bool HasStarted() const { return started_; }
    bool IsDestroyed() const { return destroyed_; }

    // Removes the component at the end of the frame; the immediate form at once.
    void Destroy();
    void DestroyImmediate();

    // Released when the component is destroyed.
    const Rx::CompositeDisposable& Lifetime() const { return lifetime_; }
    // One unit when the component is destroyed, then completion (at once for a destroyed component).
    Rx::Observable<Rx::Unit> OnDestroyAsObservable();

    // A delayed call on the frame clock; dropped when the component is destroyed first.
    Rx::Disposable Invoke(double seconds, std::function<void()> action);
    // Starts a routine owned by this component: stopped when its object is deactivated or it is destroyed.
    // Like the engine, a routine is not started on an inactive object (the handle is then empty).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

    template <class T>
    std::shared_ptr<T> GetComponent() const;

    // Runs the handler registered under `name` (animation events, messages); false when there is none.
    bool ReceiveMessage(std::string_view name);

    // Families of components marked by their base classes, so that hot walks over a scene (hit tests) can find
    // them without a dynamic_cast per component.
    bool HasKind(std::uint32_t kind) const { return (kinds_ & kind) != 0; }

protected:
    void AddKind(std::uint32_t kind) { kinds_ |= kind; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    // Once per physics step (Time::FixedDeltaTime of scaled time): none, one or several times a frame.
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // A method callable by name, as animation events and messages call it.
    void RegisterMessage(std::string name, std::function<void()> handler);

    template <class T>
    std::shared_ptr<T> SharedFromThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    template <class T>
    std::weak_ptr<T> WeakFromThis() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

private:
    friend class Application;
    friend class GameObject;
    friend class Host;

    void Attach(const std::shared_ptr<GameObject>& owner) { owner_ = owner; }
    // Brings the callbacks in line with the flags: awake, then enable or disable.
    void ApplyState(bool objectActive);
    void RunStart();
    void RunUpdate();
    void RunFixedUpdate();
    void Teardown();
    // A failing callback is reported and the engine goes on, as the engine logs an exception and goes on.
    template <class F>
    void Call(F&& f) {
        try {
            f();
        } catch (...) {
            Rx::ReportUnhandledError(std::current_exception());
        }
    }

    std::weak_ptr<GameObject> owner_;
    std::uint32_t kinds_ = 0;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    bool inRegistry_ = false;
    bool destroyQueued_ = false;
    Rx::CompositeDisposable lifetime_;
    std::shared_ptr<Rx::ReplaySubject<Rx::Unit>> onDestroy_;
    std::vector<std::pair<std::string, std::function<void()>>> messages_;
    std::vector<std::weak_ptr<detail::RoutineState>> routines_;
};

// Ties a subscription to a component's life.
inline const Rx::Disposable& AddTo(const Rx::Disposable& disposable, Component& component) {
    component.Lifetime().Add(disposable);
    return disposable;
}

}  // namespace Korvane::Engine
