/*
 * Puts thin forwarding classes between the dashboard's real presenters and views and the abstract
 * Surface types that other code calls. A call on a surface goes straight to the wrapped object,
 * and an event stream comes back just as the wrapped object returns it, so the surfaces keep no
 * state of their own. Presenters are held by reference and must outlive their surface, whereas
 * views are held by shared pointer and are kept alive by it. SurfaceAdapters gathers one of each
 * under a single owner, and it can be filled only after the presenters have been made.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "Dashboard/Delivery/Engine/HomeView.h"
#include "Dashboard/Delivery/Engine/NoAdsFitter.h"
#include "Dashboard/Delivery/Engine/WaitingForOpponentPopupView.h"
#include "Dashboard/Delivery/Presentation/DashboardPresenter.h"
#include "Dashboard/Delivery/Presentation/HomePresenter.h"
#include "Dashboard/Delivery/Presentation/MatchesPresenter.h"
#include "Dashboard/Delivery/Presentation/OpponentSelectorPresenter.h"
#include "Dashboard/Delivery/Presentation/SettingsPresenter.h"
#include "Dashboard/Delivery/Presentation/TopBarPresenter.h"
#include "Dashboard/Surface/DashboardContext.h"
#include "Match/Delivery/Presentation/ProfilePresenter.h"

// The dashboard's presenters and views as the coordinator and the route table know them: each surface passes its
// calls to the real one.
namespace Korvane::Tallorin::Dashboard {

// Forwards how the dashboard is opened and closed, and reports which tab was chosen. A new call in
// the Surface interface needs a matching line here, or the class stays abstract and cannot be
// made.
class DashboardPresenterSurface final : public Surface::DashboardPresenter {
public:
    // Stores a reference and takes no ownership. The presenter has to exist first, and the surface
    // cannot be pointed at another one later.
    explicit DashboardPresenterSurface(Delivery::Presentation::DashboardPresenter& presenter) : p_(presenter) {}
    void PresentWithHome() override { p_.PresentWithHome(); }
    void PresentWithMatches() override { p_.PresentWithMatches(); }
    void PresentWithShop() override { p_.PresentWithShop(); }
    void PresentWithHomeAndResetBGM() override { p_.PresentWithHomeAndResetBGM(); }
    void Close() override { p_.Close(); }
    void CloseAll() override { p_.CloseAll(); }
    void CloseShopAndMatches() override { p_.CloseShopAndMatches(); }
    // The method is const, but that does not reach through a reference member, so the presenter is
    // still used as a non-const object. The same holds for the other const getters on presenters
    // below.
    Rx::Observable<Rx::Unit> OnHomeSelected() const override { return p_.OnHomeSelected(); }
    Rx::Observable<Rx::Unit> OnShopSelected() const override { return p_.OnShopSelected(); }
    Rx::Observable<Rx::Unit> OnMatchesSelected() const override { return p_.OnMatchesSelected(); }

private:
    Delivery::Presentation::DashboardPresenter& p_;
};

// Passes on events only: the interface offers no way to open or close the home tab, which goes
// through the dashboard's presenter instead.
class HomePresenterSurface final : public Surface::HomePresenter {
public:
    explicit HomePresenterSurface(Delivery::Presentation::HomePresenter& presenter) : p_(presenter) {}
    Rx::Observable<Rx::Unit> OnLoggedOut() const override { return p_.OnLoggedOut(); }
    Rx::Observable<Rx::Unit> OnNewGame() const override { return p_.OnNewGame(); }
    Rx::Observable<Rx::Unit> OnNewSinglePlayerGame() const override { return p_.OnNewSinglePlayerGame(); }

private:
    Delivery::Presentation::HomePresenter& p_;
};

// Exposes closing and three events. Opening the matches tab is not offered here, but through
// PresentWithMatches on the dashboard's surface.
class MatchesPresenterSurface final : public Surface::MatchesPresenter {
public:
    explicit MatchesPresenterSurface(Delivery::Presentation::MatchesPresenter& presenter) : p_(presenter) {}
    void Close() override { p_.Close(); }
    Rx::Observable<Rx::Unit> OnMatchSelected() const override { return p_.OnMatchSelected(); }
    Rx::Observable<Rx::Unit> OnNewGame() const override { return p_.OnNewGame(); }
    Rx::Observable<Rx::Unit> OnReady() const override { return p_.OnReady(); }

private:
    Delivery::Presentation::MatchesPresenter& p_;
};

// Keeps the two ways in and the two ways back apart, so a caller that opened the selector from the
// matches tab can listen for the return to that tab.
class OpponentSelectorPresenterSurface final : public Surface::OpponentSelectorPresenter {
public:
    explicit OpponentSelectorPresenterSurface(Delivery::Presentation::OpponentSelectorPresenter& presenter) : p_(presenter) {}
    void PresentFromDashboard() override { p_.PresentFromDashboard(); }
    void PresentFromMatches() override { p_.PresentFromMatches(); }
    void Close() override { p_.Close(); }
    void ClearOpponentSelector() override { p_.ClearOpponentSelector(); }
    // Carries a 64-bit number with the event, unlike the OnNewGame of the home and matches
    // surfaces, which only signals. A subscriber cannot be swapped between them unchanged.
    Rx::Observable<std::int64_t> OnNewGame() const override { return p_.OnNewGame(); }
    Rx::Observable<Rx::Unit> OnStories() const override { return p_.OnStories(); }
    Rx::Observable<Rx::Unit> OnBackToMatches() const override { return p_.OnBackToMatches(); }
    Rx::Observable<Rx::Unit> OnBackToDashboard() const override { return p_.OnBackToDashboard(); }

private:
    Delivery::Presentation::OpponentSelectorPresenter& p_;
};

// Opens and closes the settings and reports no events back.
class SettingsPresenterSurface final : public Surface::SettingsPresenter {
public:
    explicit SettingsPresenterSurface(Delivery::Presentation::SettingsPresenter& presenter) : p_(presenter) {}
    void Present() override { p_.Present(); }
    void Close() override { p_.Close(); }

private:
    Delivery::Presentation::SettingsPresenter& p_;
};

// Reports the top bar's two requests and has no commands, so whoever subscribes has to open the
// profile or the settings.
class TopBarPresenterSurface final : public Surface::TopBarPresenter {
public:
    explicit TopBarPresenterSurface(Delivery::Presentation::TopBarPresenter& presenter) : p_(presenter) {}
    Rx::Observable<Rx::Unit> OnHomeProfile() const override { return p_.OnHomeProfile(); }
    Rx::Observable<Rx::Unit> OnSettings() const override { return p_.OnSettings(); }

private:
    Delivery::Presentation::TopBarPresenter& p_;
};

// Wraps a presenter from the Match namespace, which makes it the one presenter surface here whose
// target is not the dashboard's own. It narrows that presenter to opening from home, hiding and
// two events.
class OwnProfilePresenterSurface final : public Surface::OwnProfilePresenter {
public:
    explicit OwnProfilePresenterSurface(Match::Delivery::Presentation::ProfilePresenter& presenter) : p_(presenter) {}
    void PresentFromHome() override { p_.PresentFromHome(); }
    void Hide() override { p_.Hide(); }
    Rx::Observable<Rx::Unit> OnProfileFetched() const override { return p_.OnProfileFetched(); }
    Rx::Observable<Rx::Unit> OnBackToHome() const override { return p_.OnBackToHome(); }

private:
    Match::Delivery::Presentation::ProfilePresenter& p_;
};

// Shares ownership of the view, so the view lives at least as long as this surface. The pointer is
// used without a check, so it must not be null.
class HomeViewSurface final : public Surface::HomeView {
public:
    explicit HomeViewSurface(std::shared_ptr<Delivery::Engine::HomeView> view) : view_(std::move(view)) {}
    Rx::Observable<Rx::Unit> OnSinglePlayer() const override { return view_->OnSinglePlayer(); }

private:
    std::shared_ptr<Delivery::Engine::HomeView> view_;
};

// Lets the coordinator hear the request for stories from the waiting popup.
// OpponentSelectorPresenterSurface has an event of the same name, but from a different source. The
// view must not be null.
class WaitingPopupSurface final : public Surface::WaitingForOpponentPopupView {
public:
    explicit WaitingPopupSurface(std::shared_ptr<Delivery::Engine::WaitingForOpponentPopupView> view)
        : view_(std::move(view)) {}
    Rx::Observable<Rx::Unit> OnStories() const override { return view_->OnStories(); }

private:
    std::shared_ptr<Delivery::Engine::WaitingForOpponentPopupView> view_;
};

// The one surface here that wraps a view and also changes it, through SetAdsFree. The fitter must
// not be null.
class NoAdsFitterSurface final : public Surface::NoAdsFitter {
public:
    explicit NoAdsFitterSurface(std::shared_ptr<Delivery::Engine::NoAdsFitter> fitter) : fitter_(std::move(fitter)) {}
    bool AdsFree() const override { return fitter_->AdsFree(); }
    // The one call here whose name changes on the way: setting the flag is the fitter's Bind, so
    // whatever Bind does besides storing the value happens on each call.
    void SetAdsFree(bool adsFree) override { fitter_->Bind(adsFree); }

private:
    std::shared_ptr<Delivery::Engine::NoAdsFitter> fitter_;
};

// One of each, made once the presenters exist.
struct SurfaceAdapters {
    // The pointers start out empty, so each has to be filled before use. Moving the struct moves
    // the pointers and not the surfaces, so references taken to a surface stay valid. Destroy the
    // struct before the presenters, since the surfaces refer to them.
    std::unique_ptr<DashboardPresenterSurface> Dashboard;
    std::unique_ptr<HomePresenterSurface> Home;
    std::unique_ptr<MatchesPresenterSurface> Matches;
    std::unique_ptr<OpponentSelectorPresenterSurface> OpponentSelector;
    std::unique_ptr<SettingsPresenterSurface> Settings;
    std::unique_ptr<TopBarPresenterSurface> TopBar;
    std::unique_ptr<OwnProfilePresenterSurface> Profile;
    std::unique_ptr<HomeViewSurface> HomeView;
    std::unique_ptr<WaitingPopupSurface> WaitingPopup;
    std::unique_ptr<NoAdsFitterSurface> Fitter;
};

}  // namespace Korvane::Tallorin::Dashboard
