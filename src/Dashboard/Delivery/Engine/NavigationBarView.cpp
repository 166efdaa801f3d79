/*
 * Keeps the tab buttons in step with two values, the current screen and whether the player has
 * matches. UpdateView is the one place that changes them after construction, and it touches only
 * the buttons of the old and the new screen. Methods that affect the matches button while another
 * tab is current therefore set it themselves.
 */
#include "Dashboard/Delivery/Engine/NavigationBarView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {
namespace {

void SetInteractable(const std::shared_ptr<Ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

}  // namespace

void NavigationBarView::Show() {
    Object().SetActive(true);
}

void NavigationBarView::Hide() {
    Object().SetActive(false);
}

void NavigationBarView::ShowWith(Screen screen) {
    Show();
    // Follows Show because OnEnable selects Home, and the requested screen has to win.
    UpdateView(screen, hasMatches_);
}

void NavigationBarView::UpdateView(Screen screen, bool hasMatches) {
    hasMatches_ = hasMatches;
    // Release comes before press, so choosing the current screen again leaves its button pressed.
    // Leaving Matches with no matches keeps that button locked.
    SetInteractable(ButtonOf(current_), current_ != Screen::Matches || hasMatches_);
    current_ = screen;
    SetInteractable(ButtonOf(current_), false);
}

void NavigationBarView::EnableMatches() {
    UpdateView(current_, true);
    // UpdateView skips the matches button when, say, Home is current, so it is released here; on
    // the Matches tab it stays pressed.
    SetInteractable(MatchesButton, current_ != Screen::Matches);
    SetActive(MatchesEnabled, true);
    SetActive(MatchesDisabled, false);
}

void NavigationBarView::DisableMatches() {
    UpdateView(current_, false);
    // Needed when another tab is current, as UpdateView would then leave the matches button as it
    // was.
    SetInteractable(MatchesButton, false);
    SetActive(MatchesEnabled, false);
    SetActive(MatchesDisabled, true);
}

void NavigationBarView::SetMatchNotification(bool status) {
    SetActive(MatchNotificationIdle, status);
    SetActive(MatchNotificationHighlight, status);
    // Only a lit badge changes the tab: clearing it does not disable Matches, since matches can
    // exist without news.
    if (status) EnableMatches();
}

void NavigationBarView::ShowClaimReward() {
    SetActive(ShopNotificationIdle, true);
    SetActive(ShopNotificationHighlight, true);
}

void NavigationBarView::HideClaimReward() {
    SetActive(ShopNotificationIdle, false);
    SetActive(ShopNotificationHighlight, false);
}

void NavigationBarView::EndDrag(Screen screen) {
    // The current tab keeps its pressed look, so its animator is left alone.
    if (screen == current_) return;
    const auto& animator = screen == Screen::Matches ? MatchesAnimator
                           : screen == Screen::Home  ? HomeAnimator
                                                     : ShopAnimator;
    if (animator) animator->SetTrigger("Normal");
}

void NavigationBarView::OnEnable() {
    // All three buttons are reset first, because UpdateView would release only the last current
    // one. The matches flag survives being disabled, while the screen goes back to Home.
    SetInteractable(MatchesButton, hasMatches_);
    SetInteractable(ShopButton, true);
    SetInteractable(HomeButton, true);
    UpdateView(Screen::Home, hasMatches_);
}

Rx::Observable<Rx::Unit> NavigationBarView::OnHomeSelected() const {
    return Clicks(HomeButton);
}

Rx::Observable<Rx::Unit> NavigationBarView::OnMatchesSelected() const {
    // Weak, so the stream does not keep the button alive.
    std::weak_ptr<Ui::Button> button = MatchesButton;
    return Clicks(MatchesButton).Do([button](Rx::Unit) {
        // Locks the button without changing current_; the screen changes only when UpdateView is
        // called.
        if (auto matches = button.lock()) matches->SetInteractable(false);
    });
}

Rx::Observable<Rx::Unit> NavigationBarView::OnShopSelected() const {
    return Clicks(ShopButton);
}

const std::shared_ptr<Ui::Button>& NavigationBarView::ButtonOf(Screen screen) const {
    switch (screen) {
        case Screen::Matches:
            return MatchesButton;
        case Screen::Shop:
            return ShopButton;
        case Screen::Home:
            // Home shares the final return, so a reference is returned for any value.
            break;
    }
    return HomeButton;
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
