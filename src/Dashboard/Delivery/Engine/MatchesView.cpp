/*
 * Offers what happens on the matches tab as streams (refresh, focus, clicks) and switches the tab,
 * its overlay and its scroll position on request. No match data passes through here: ShowMatches
 * reveals the lists but does not fill them. The tab's visibility is its object's own active flag,
 * which Show and Hide set and the focus stream tests.
 */
#include "Dashboard/Delivery/Engine/MatchesView.h"

#include "Dashboard/Delivery/Engine/RefreshScroll.h"
#include "Dashboard/Delivery/Engine/ViewHelpers.h"
#include "Platform/Engine/Host.h"
#include "Shell/Registry/ApplicationFocus.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

Rx::Observable<Rx::Unit> MatchesView::OnRefresh() const {
    return RefreshScroll::OnRefresh();
}

Rx::Observable<bool> MatchesView::OnFocus() const {
    // Held weakly so that a subscription does not keep the view alive. shared_from_this needs the
    // view to be owned by a shared_ptr already.
    std::weak_ptr<const MatchesView> weak = std::static_pointer_cast<const MatchesView>(shared_from_this());
    return Shell::Registry::ApplicationFocus::OnLaunchAndEveryApplicationFocus(Host().Application())
        .Where([weak](bool) {
            const auto view = weak.lock();
            // Tests the tab's own flag, not IsActive, so an inactive parent does not stop the
            // signal.
            return view && !view->IsDestroyed() && view->IsShowing();
        });
}

Rx::Observable<Rx::Unit> MatchesView::OnNewGame() const {
    return TopBar ? Clicks(TopBar->NewGame) : Rx::Observable<Rx::Unit>::Never();
}

Rx::Observable<Rx::Unit> MatchesView::OnDeleteFinishedGames() const {
    return Clicks(DeleteFinishedGames);
}

void MatchesView::ShowMatches() {
    if (MatchListAnimator) MatchListAnimator->SetTrigger(IntroTrigger);
    ResetScrollMatches();
    HideBusyScreen();
}

void MatchesView::ResetScrollMatches() {
    if (ScrollMatches) ScrollMatches->SetVerticalNormalizedPosition(1.0f);
}

void MatchesView::Show() {
    Object().SetActive(true);
}

void MatchesView::Hide() {
    Object().SetActive(false);
}

bool MatchesView::IsActive() const {
    return Object().ActiveInHierarchy();
}

bool MatchesView::IsShowing() const {
    return Object().ActiveSelf();
}

void MatchesView::ShowBusyScreen() {
    if (BusyScreen) BusyScreen->Show();
}

void MatchesView::HideBusyScreen() {
    if (BusyScreen) BusyScreen->Hide();
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
