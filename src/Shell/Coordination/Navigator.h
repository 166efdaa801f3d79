#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Error.h"
#include "Platform/Rx/Rx.h"
#include "Shell/Navigation/ErrorPresentation.h"
#include "Shell/Navigation/Loader.h"

namespace Korvane::Tallorin::Shell::Coordination {

// The screen-transition engine. A route ties a trigger stream to the action that opens the next screen, the
// action that closes the current one, the streams whose first value must come before the switch (the loading
// panel or the welcome splash covers the wait) and the canvas that must be on. Error routes show every error of
// the error bus once and then navigate by its type. It knows no screen: the route table registers everything.
//
// A transition, for every value of its trigger: the load action, the canvases, then the wait; at the wait's
// first value the close action and then the open action run. The first error on the bus during the wait, or a
// wait that ends (or fails) without a value, runs the close action and abandons the transition. Every trigger
// value starts a transition of its own. The error bus is read once: each error first aborts the transitions
// waiting at that moment, in the order they began, and is then routed.
class Navigator {
public:
    using Action = std::function<void()>;
    using Canvas = std::shared_ptr<Korvane::Engine::GameObject>;
    using Wait = Rx::Observable<Rx::Unit>;

    // Shows the welcome splash at once.
    Navigator(std::shared_ptr<Navigation::Loader> loader, std::shared_ptr<Navigation::ErrorPresentation> errorPresenter,
              Rx::Observable<std::exception_ptr> errors, std::vector<Canvas> canvases);
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Immediate routes: close and open run inside the trigger's delivery.
    template <class T>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to) {
        return Add({from.AsUnit(), std::move(to), AtOnce(), {}, {}, {}});
    }
    template <class T>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to, Action close) {
        return Add({from.AsUnit(), std::move(to), AtOnce(), {}, std::move(close), {}});
    }
    // Switches `canvasOn` on and every other canvas off first.
    template <class T>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to, Action close, Canvas canvasOn) {
        return Add({from.AsUnit(), std::move(to), AtOnce(), {}, std::move(close), std::move(canvasOn)});
    }

    // Splash routes: nothing is shown while waiting (the welcome splash already covers the screen); the splash
    // fades out after the close action.
    template <class T, class W>
    Navigator& NavigateFromSplash(const Rx::Observable<T>& from, Action to, Action close,
                                  const Rx::Observable<W>& waitFor) {
        return Add({from.AsUnit(), std::move(to), waitFor.AsUnit(), {}, ThenFadeSplash(std::move(close)), {}});
    }
    template <class T>
    Navigator& NavigateFromSplash(const Rx::Observable<T>& from, Action to, Action close) {
        return Add({from.AsUnit(), std::move(to), AtOnce(), {}, ThenFadeSplash(std::move(close)), {}});
    }

    // Loading routes: the loading panel shows while waiting and fades out after the close action.
    template <class T, class W>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to, Action close, const Rx::Observable<W>& waitFor,
                        Canvas canvasOn) {
        return Add({from.AsUnit(), std::move(to), waitFor.AsUnit(), ShowLoading(), ThenHideLoading(std::move(close)),
                    std::move(canvasOn)});
    }
    template <class T, class W>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to, const Rx::Observable<W>& finishLoading) {
        return Add({from.AsUnit(), std::move(to), finishLoading.AsUnit(), ShowLoading(), ThenHideLoading({}), {}});
    }
    // Waits for the first value of every stream after the trigger.
    template <class T>
    Navigator& Navigate(const Rx::Observable<T>& from, Action to, Action close, std::vector<Wait> waitFor) {
        return Add({from.AsUnit(),
                    std::move(to),
                    WaitForAll(std::move(waitFor)),
                    ShowLoading(),
                    ThenHideLoading(std::move(close)),
                    {}});
    }

    // Runs `to` at once.
    Navigator& StartWith(const Action& to);

    // Every error that no typed route registered before it took: close, then present with `navigateTo` as the
    // accept action. It takes nothing away from later routes.
    Navigator& OnOtherError(Action navigateTo, Action close = {});
    // Every error of type E (or derived from it) that no earlier typed route took; later routes never see them.
    template <class E>
    Navigator& OnError(Action navigateTo, Action close = {}) {
        return AddErrorRoute([](const std::exception_ptr& error) { return IsError<E>(error); }, std::move(navigateTo),
                             std::move(close));
    }

    // One event starts the transition, a later one (the end of a leave animation) shows the loading panel: on
    // every value of `startLoading`, `canvasOn` is switched on and the loading panel shown. On every value of
    // `startNavigation` it waits for the first `finishLoading` and the first `startLoading` after it; the
    // `finishLoading` value switches every other canvas off. Then close, hide the loading panel, open.
    template <class S, class L, class F>
    Navigator& Navigate(const Rx::Observable<S>& startNavigation, const Rx::Observable<L>& startLoading,
                        const Rx::Observable<F>& finishLoading, Action open, Action close, Canvas canvasOn) {
        return ThreeStream(startNavigation.AsUnit(), startLoading.AsUnit(), finishLoading.AsUnit(), std::move(open),
                           std::move(close), std::move(canvasOn));
    }

    // One value once every stream has given its first value since the subscription (at once for none); it ends
    // without a value as soon as one of them ends without one.
    static Wait WaitForAll(std::vector<Wait> streams);

private:
    struct Route {
        Wait from;
        Action to;
        Wait wait;
        Action onLoad;
        Action onClose;
        Canvas canvas;
    };
    struct Transition;

    static Wait AtOnce() { return Wait::Return(Rx::unit); }
    Action ShowLoading() const;
    Action ThenHideLoading(Action close) const;
    Action ThenFadeSplash(Action close) const;

    Navigator& Add(Route route);
    void Begin(const Route& route);
    // Ends a transition once; false when it had already ended.
    bool Settle(const std::shared_ptr<Transition>& transition);
    void Abandon(const std::shared_ptr<Transition>& transition);
    void RouteError(const std::exception_ptr& error);
    Navigator& AddErrorRoute(std::function<bool(const std::exception_ptr&)> takes, Action navigateTo, Action close);
    Navigator& ThreeStream(Wait startNavigation, Wait startLoading, Wait finishLoading, Action open, Action close,
                           Canvas canvasOn);
    void SwitchOthersOff(const Canvas& canvasOn) const;

    std::shared_ptr<Navigation::Loader> loader_;
    std::shared_ptr<Navigation::ErrorPresentation> errorPresenter_;
    std::vector<Canvas> canvases_;
    // The errors after the waiting transitions were aborted; every error route reads them.
    Rx::Subject<std::exception_ptr> routedErrors_;
    // The types the typed error routes took so far, in their order.
    std::vector<std::function<bool(const std::exception_ptr&)>> taken_;
    std::vector<std::shared_ptr<Transition>> waiting_;
    Rx::CompositeDisposable routes_;
};

}  // namespace Korvane::Tallorin::Shell::Coordination
