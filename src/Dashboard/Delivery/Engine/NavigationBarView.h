#pragma once

#include <memory>

#include "Metagame/Delivery/Presentation/ClaimRewardMarks.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The bottom bar with the matches, home and shop tabs. The current tab's button is pressed (not interactable);
// the matches tab can be chosen only while the player has matches.
class NavigationBarView final : public Korvane::Engine::Component,
                                public Metagame::Delivery::Presentation::ClaimRewardMarks {
public:
    enum class Screen { Matches = 0, Home = 1, Shop = 2 };

    // Scene settings.
    std::shared_ptr<Ui::Button> HomeButton, MatchesButton, ShopButton;
    std::shared_ptr<Ui::Animator> MatchesAnimator, HomeAnimator, ShopAnimator;
    std::shared_ptr<Korvane::Engine::GameObject> MatchNotificationIdle, MatchNotificationHighlight;
    std::shared_ptr<Korvane::Engine::GameObject> ShopNotificationIdle, ShopNotificationHighlight;
    std::shared_ptr<Korvane::Engine::GameObject> MatchesEnabled, MatchesDisabled;

    void ShowWithHome() { ShowWith(Screen::Home); }
    void ShowWithMatches() { ShowWith(Screen::Matches); }
    void ShowWithShop() { ShowWith(Screen::Shop); }
    void Show();
    void Hide();
    // Releases the current tab's button, then presses the button of `screen`, which becomes current.
    void UpdateView(Screen screen, bool hasMatches);
    void EnableMatches();
    void DisableMatches();
    // The matches badge; a lit badge also enables the matches tab.
    void SetMatchNotification(bool status);
    // The reward-ready marks on the shop tab.
    void ShowClaimReward() override;
    void HideClaimReward() override;
    // The end of a drag over a tab: an unpressed tab's animation goes back to normal.
    void EndDragMatches() { EndDrag(Screen::Matches); }
    void EndDragHome() { EndDrag(Screen::Home); }
    void EndDragShop() { EndDrag(Screen::Shop); }

    Rx::Observable<Rx::Unit> OnHomeSelected() const;
    // Locks the matches button before the click goes out, so a second tap cannot open the tab again.
    Rx::Observable<Rx::Unit> OnMatchesSelected() const;
    Rx::Observable<Rx::Unit> OnShopSelected() const;

    Screen Current() const { return current_; }
    bool HasMatches() const { return hasMatches_; }

protected:
    void OnEnable() override;

private:
    void ShowWith(Screen screen);
    void EndDrag(Screen screen);
    const std::shared_ptr<Ui::Button>& ButtonOf(Screen screen) const;

    Screen current_ = Screen::Home;
    bool hasMatches_ = false;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
