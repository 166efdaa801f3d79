/*
 * Runs screen transitions as shared records that are held in waiting_ from their trigger to their
 * end. Add subscribes Begin to a route's trigger; Begin prepares the canvases, stores the record
 * and subscribes the wait. After that either the wait's first value or Abandon ends the
 * transition, and both go through Settle, which lets just one of them act. Errors come in through
 * RouteError, which abandons what is waiting before it passes the error on to routedErrors_, where
 * the error routes listen.
 */
#include "Shell/Coordination/Navigator.h"

#include <algorithm>
#include <utility>

namespace Korvane::Tallorin::Shell::Coordination {

// One run of a route. While it waits, waiting_ owns it and the callbacks of its wait hold only
// weak references: the record owns their subscription, so strong ones would form a cycle.
struct Navigator::Transition {
    Action onClose;
    bool done = false;
    Rx::Disposable wait;
    // The canvases as they were before a canvas route switched them; an abandoned route puts them back, so that the
    // screen an error route opens next is not left on a canvas that is off.
    std::vector<std::pair<Canvas, bool>> canvasesBefore;
};

Navigator::Navigator(std::shared_ptr<Navigation::Loader> loader,
                     std::shared_ptr<Navigation::ErrorPresentation> errorPresenter,
                     Rx::Observable<std::exception_ptr> errors, std::vector<Canvas> canvases)
    : loader_(std::move(loader)), errorPresenter_(std::move(errorPresenter)), canvases_(std::move(canvases)) {
    // The bus is subscribed here alone. Error routes listen to routedErrors_ instead, so none of
    // them can present an error before the waiting transitions are abandoned.
    routes_.Add(errors.Subscribe([this](const std::exception_ptr& error) { RouteError(error); }));
    loader_->ActivateWelcome();
}

Navigator::~Navigator() {
    // The triggers go first, so that no new transition can begin while the waits are disposed. The
    // waits are not part of routes_ and need their own loop; no close action runs here.
    routes_.Dispose();
    for (const auto& transition : waiting_) transition->wait.Dispose();
}

Navigator::Action Navigator::ShowLoading() const {
    return [loader = loader_] { loader->ActivateLoading(); };
}

Navigator::Action Navigator::ThenHideLoading(Action close) const {
    // The old screen closes while the panel still covers it. Abandon runs this same action, so an
    // abandoned loading route takes its panel away too.
    return [loader = loader_, close = std::move(close)] {
        if (close) close();
        loader->DeactivateLoading();
    };
}

Navigator::Action Navigator::ThenFadeSplash(Action close) const {
    return [loader = loader_, close = std::move(close)] {
        if (close) close();
        loader->DeactivateWelcome();
    };
}

Navigator& Navigator::Add(Route route) {
    // The trigger's callback owns the route, whose actions and wait are used again for each
    // trigger value.
    auto shared = std::make_shared<const Route>(std::move(route));
    routes_.Add(shared->from.Subscribe([this, shared](Rx::Unit) { Begin(*shared); }));
    return *this;
}

void Navigator::Begin(const Route& route) {
    if (route.onLoad) route.onLoad();
    auto transition = std::make_shared<Transition>();
    if (route.canvas) {
        for (const auto& canvas : canvases_) {
            // Recorded before the switch below. With A on and B off, a route to B stores (A, true)
            // and (B, false), and an abandon turns A on and B off again.
            if (canvas) transition->canvasesBefore.emplace_back(canvas, canvas->ActiveSelf());
        }
        route.canvas->SetActive(true);
        SwitchOthersOff(route.canvas);
    }
    // Counted as waiting before the wait is subscribed, so that an error raised by the subscription aborts it.
    transition->onClose = route.onClose;
    waiting_.push_back(transition);
    std::weak_ptr<Transition> weak = transition;
    auto subscription = route.wait.Take(1).Subscribe(
        [this, weak, to = route.to](Rx::Unit) {
            auto settling = weak.lock();
            // An error may have ended the transition already; then neither action runs. The strong
            // reference keeps the record alive after Settle has removed it from waiting_.
            if (!settling || !Settle(settling)) return;
            if (settling->onClose) settling->onClose();
            if (to) to();
        },
        [this, weak](const std::exception_ptr& error) {
            // The waited-for streams report their own failures to the error bus; one that fails instead is a
            // fault of its own, logged as such.
            if (auto settling = weak.lock()) Abandon(settling);
            Rx::ReportUnhandledError(error);
        },
        [this, weak] {
            if (auto settling = weak.lock()) Abandon(settling);
        });
    // A wait such as AtOnce can deliver inside Subscribe, when the record's `wait` is still empty
    // and Settle has nothing to dispose. The subscription is then disposed here instead of being
    // stored in an ended record.
    if (transition->done) {
        subscription.Dispose();
    } else {
        transition->wait = std::move(subscription);
    }
}

bool Navigator::Settle(const std::shared_ptr<Transition>& transition) {
    // Take(1) sends a completion after its value, which would abandon a transition that has just
    // opened its screen; this check makes that second call do nothing.
    if (transition->done) return false;
    transition->done = true;
    transition->wait.Dispose();
    std::erase(waiting_, transition);
    return true;
}

void Navigator::Abandon(const std::shared_ptr<Transition>& transition) {
    if (!Settle(transition)) return;
    for (const auto& [canvas, active] : transition->canvasesBefore) canvas->SetActive(active);
    if (transition->onClose) transition->onClose();
}

void Navigator::RouteError(const std::exception_ptr& error) {
    // Only the transitions waiting now: one that a close action starts waits for the next error.
    const auto waiting = waiting_;
    for (const auto& transition : waiting) Abandon(transition);
    routedErrors_.OnNext(error);
}

Navigator& Navigator::StartWith(const Action& to) {
    if (to) to();
    return *this;
}

Navigator& Navigator::OnOtherError(Action navigateTo, Action close) {
    return AddErrorRoute({}, std::move(navigateTo), std::move(close));
}

Navigator& Navigator::AddErrorRoute(std::function<bool(const std::exception_ptr&)> takes, Action navigateTo,
                                    Action close) {
    // The copy of taken_ fixes which routes come earlier. With routes for A, then B, then all
    // others, the third holds both tests and stays silent for an error of either type.
    routes_.Add(routedErrors_.Subscribe([this, earlier = taken_, takes, navigateTo = std::move(navigateTo),
                                         close = std::move(close)](const std::exception_ptr& error) {
        for (const auto& taken : earlier) {
            if (taken(error)) return;
        }
        if (takes && !takes(error)) return;
        if (close) close();
        errorPresenter_->Present(error, navigateTo);
    }));
    // Added after the copy above was taken; otherwise the route would find its own test among the
    // earlier ones and never present anything.
    if (takes) taken_.push_back(std::move(takes));
    return *this;
}

Navigator& Navigator::ThreeStream(Wait startNavigation, Wait startLoading, Wait finishLoading, Action open,
                                  Action close, Canvas canvasOn) {
    routes_.Add(startLoading.Subscribe([loader = loader_, canvasOn](Rx::Unit) {
        if (canvasOn) canvasOn->SetActive(true);
        loader->ActivateLoading();
    }));
    // The other canvases go off with the finish value, not at the trigger. That is why the route
    // below has an empty canvas: Begin would switch at once, while the old screen is still
    // leaving.
    auto finished = finishLoading.Take(1).Do([this, canvasOn](Rx::Unit) { SwitchOthersOff(canvasOn); });
    return Add({std::move(startNavigation),
                std::move(open),
                WaitForAll({std::move(finished), std::move(startLoading)}),
                {},
                ThenHideLoading(std::move(close)),
                {}});
}

void Navigator::SwitchOthersOff(const Canvas& canvasOn) const {
    for (const auto& canvas : canvases_) {
        if (canvas && canvas != canvasOn) canvas->SetActive(false);
    }
}

Navigator::Wait Navigator::WaitForAll(std::vector<Wait> streams) {
    // With no streams the Skip below would get a count of -1, so this case is answered first.
    if (streams.empty()) return AtOnce();
    const auto count = static_cast<std::int64_t>(streams.size());
    std::vector<Rx::Observable<bool>> firsts;
    firsts.reserve(streams.size());
    for (auto& stream : streams) {
        // Each stream becomes a single flag. For three streams, Skip(2) lets only the third true
        // through; true followed by false ends TakeWhile after one flag, and nothing passes.
        firsts.push_back(stream.Take(1).Select([](Rx::Unit) { return true; }).DefaultIfEmpty(false));
    }
    // A stream that ended without a value can never be waited for: the wait ends at once, empty.
    return Rx::Observable<bool>::Merge(std::move(firsts))
        .TakeWhile([](bool arrived) { return arrived; })
        .Skip(count - 1)
        .Take(1)
        .AsUnit();
}

}  // namespace Korvane::Tallorin::Shell::Coordination
