#pragma once

#include <memory>

#include "Authentication/Delivery/Engine/BusyScreenView.h"
#include "Dashboard/Delivery/Engine/DeleteGamesPopupView.h"
#include "Dashboard/Delivery/Engine/MatchListView.h"
#include "Dashboard/Delivery/Engine/MatchesTopBarView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/ScrollRect.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The matches tab: the four match lists in one scroll view, the delete-ended-matches button and its popup, the
// top bar with the new-game button, and the busy overlay shown while a match list is on its way.
class MatchesView final : public Korvane::Engine::Component {
public:
    static constexpr const char* IntroTrigger = "MatchListIntro";

    // Scene settings.
    int MaxMatchesPerList = 10;
    std::shared_ptr<MatchListView> PlayableMatches, TheirTurnMatches, PendingForApprovalMatches, EndedMatches;
    std::shared_ptr<Ui::Button> DeleteFinishedGames;
    std::shared_ptr<DeleteGamesPopupView> DeleteGamesPopup;
    std::shared_ptr<Ui::ScrollRect> ScrollMatches;
    std::shared_ptr<Ui::Animator> MatchListAnimator;
    std::shared_ptr<Authentication::Delivery::Engine::BusyScreenView> BusyScreen;
    std::shared_ptr<MatchesTopBarView> TopBar;

    // The pull-to-refresh of every list (one subject for the run).
    Rx::Observable<Rx::Unit> OnRefresh() const;
    // At the subscription and at every regained focus of the application, while the tab itself is active.
    Rx::Observable<bool> OnFocus() const;
    Rx::Observable<Rx::Unit> OnNewGame() const;
    Rx::Observable<Rx::Unit> OnDeleteFinishedGames() const;

    // The intro animation, the lists scrolled to the top, the busy overlay hidden.
    void ShowMatches();
    void Show();
    void Hide();
    // Active in the hierarchy.
    bool IsActive() const;
    // The tab's own active flag.
    bool IsShowing() const;
    void ShowBusyScreen();
    void HideBusyScreen();
    // Scrolls the lists back to the top.
    void ResetScrollMatches();
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
