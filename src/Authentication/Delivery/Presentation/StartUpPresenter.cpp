/*
 * Settles the first screen by a short race: Start waits for a match selection or the end of the
 * window, whichever comes first, and sends one event on accordingly. RecoverNoConnection chooses
 * by the credentials alone, without a wait. The subjects live in one process-wide set, so an event
 * raised through one presenter reaches those who subscribed through another.
 */
#include "Authentication/Delivery/Presentation/StartUpPresenter.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Authentication::Delivery::Presentation {
namespace {

struct Subjects {
    Rx::Subject<Rx::Unit> onMatchSelected;
    Rx::Subject<Rx::Unit> onPresentDashboard;
    Rx::Subject<Rx::Unit> onPresentAuthentication;
    Rx::Subject<Rx::Unit> onPresentDashboardFromNoConnection;
};

Subjects& ClassWide() {
    // Made at the first call and kept until the process ends, so it outlives the presenters that
    // use it.
    static Subjects subjects;
    return subjects;
}

}  // namespace

StartUpPresenter::StartUpPresenter(std::shared_ptr<Services::CredentialsService> credentials,
                                   Rx::SchedulerPtr scheduler)
    : credentials_(std::move(credentials)),
      scheduler_(scheduler ? std::move(scheduler) : Korvane::Engine::Host::Current().Scheduler()) {}

StartUpPresenter::~StartUpPresenter() {
    race_.Dispose();
}

Rx::Observer<Rx::Unit> StartUpPresenter::SelectMatch() const {
    return ClassWide().onMatchSelected.AsObserver();
}
Rx::Observable<Rx::Unit> StartUpPresenter::OnMatchSelected() const {
    return ClassWide().onMatchSelected.AsObservable();
}
Rx::Observable<Rx::Unit> StartUpPresenter::OnPresentDashboard() const {
    return ClassWide().onPresentDashboard.AsObservable();
}
Rx::Observable<Rx::Unit> StartUpPresenter::OnPresentAuthentication() const {
    return ClassWide().onPresentAuthentication.AsObservable();
}
Rx::Observable<Rx::Unit> StartUpPresenter::OnPresentDashboardFromNoConnection() const {
    return ClassWide().onPresentDashboardFromNoConnection.AsObservable();
}

void StartUpPresenter::Start() {
    auto& subjects = ClassWide();
    // Chosen before the wait: with no credentials now, a log-in saved 0.1 s later, still inside
    // the window, does not change the target from the authentication screens.
    const Rx::Subject<Rx::Unit> target =
        credentials_->Credentials() ? subjects.onPresentDashboard : subjects.onPresentAuthentication;
    const auto selected = subjects.onMatchSelected.AsObservable().Select([](Rx::Unit) { return true; });
    const auto closed =
        Rx::Observable<std::int64_t>::Timer(SelectionWindow, scheduler_).Select([](std::int64_t) { return false; });
    // Amb keeps the first source to fire and drops the other. Take(1) ends the race there, so the
    // selection sent again below is not answered a second time. Set disposes of the race of an
    // earlier Start.
    race_.Set(selected.Amb(closed).Take(1).Subscribe([target](bool wasSelected) {
        if (wasSelected) {
            ClassWide().onMatchSelected.OnNext(Rx::unit);
        } else {
            target.OnNext(Rx::unit);
        }
    }));
}

void StartUpPresenter::RecoverNoConnection() {
    auto& subjects = ClassWide();
    (credentials_->Credentials() ? subjects.onPresentDashboardFromNoConnection : subjects.onPresentAuthentication)
        .OnNext(Rx::unit);
}

}  // namespace Korvane::Tallorin::Authentication::Delivery::Presentation
