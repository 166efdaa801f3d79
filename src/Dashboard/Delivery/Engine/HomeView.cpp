/*
 * Passes the coin text and badge count to the home tab's widgets and hands its button clicks out
 * as streams for others to act on.
 */
#include "Dashboard/Delivery/Engine/HomeView.h"

#include "Dashboard/Delivery/Engine/ViewHelpers.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

void HomeView::SetCoins(std::string text) {
    if (Coins) Coins->SetText(std::move(text));
}

void HomeView::ShowNotification(int amount) {
    // Each badge has its own test, so going from 3 to 1 also switches the third one off.
    SetActive(NotificationOne, amount == 1);
    SetActive(NotificationTwo, amount == 2);
    SetActive(NotificationThree, amount == 3);
}

Rx::Observable<Rx::Unit> HomeView::OnNewGame() const {
    return Clicks(NewGame);
}

Rx::Observable<Rx::Unit> HomeView::OnSinglePlayer() const {
    return Clicks(SinglePlayer);
}

Rx::Observable<Rx::Unit> HomeView::OnOfferBundle() const {
    return Clicks(OfferBundleButton);
}

Rx::Observable<Rx::Unit> HomeView::OnMissions() const {
    return Clicks(Missions);
}

void HomeView::Start() {
    if (!Missions) return;
    // The button's parent is activated, not the button itself; a button without a parent is left
    // alone.
    if (auto* group = Missions->Object().Parent()) group->SetActive(true);
}

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
