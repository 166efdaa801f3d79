#pragma once

#include <functional>

#include "Platform/Rx/Rx.h"
#include "Shell/Composition/CoordinatorPorts.h"

namespace Korvane::Tallorin::Shell::Composition {

// How the feature contexts meet: the wiring made once at start-up, the wiring made for every authenticated user
// (ended, never completed, when the next one arrives), and the home theme at start-up. Contexts never call one
// another; their streams meet here.
class CoordinatorWiring {
public:
    explicit CoordinatorWiring(CoordinatorPorts ports);
    ~CoordinatorWiring();
    CoordinatorWiring(const CoordinatorWiring&) = delete;
    CoordinatorWiring& operator=(const CoordinatorWiring&) = delete;

    // The once-only wiring, in its order; every authenticated user (a log-in, a Facebook link or unlink) then
    // runs the dashboard's set-up, the log-out wiring of that set-up and the per-user wiring.
    void WireOnce();

    // On the first tick of the timeline on which `hold` is false, `playHome` runs, once.
    static Rx::Disposable StartHomeTheme(const Rx::Observable<float>& timeline, std::function<bool()> hold,
                                         std::function<void()> playHome);

    // Runs of the per-user wiring so far.
    int UserWirings() const { return userWirings_; }

private:
    void WireUser(const Services::Dtos::User& user);
    void WireStories();
    void SetupDashboard(const Services::Dtos::User& user);
    // The dashboard's stream of its latest set-up: a set-up made again for the same user (after a resign, say)
    // moves the wiring onto the streams it made.
    template <class T>
    Rx::Observable<T> OfLatestSetup(Rx::Observable<T> (Dashboard::Surface::DashboardContext::*stream)() const) const;
    template <class T>
    void Keep(const Rx::Observable<T>& source, Rx::Observer<T> target);  // feeds: values only
    void KeepUser(const Rx::Disposable& subscription) { user_.Add(subscription); }

    CoordinatorPorts ports_;
    Rx::Subject<Rx::Unit> dashboardSetUp_;
    Rx::CompositeDisposable once_;
    Rx::CompositeDisposable user_;
    int userWirings_ = 0;
};

}  // namespace Korvane::Tallorin::Shell::Composition
