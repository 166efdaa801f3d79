#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The home tab: the coin balance, the new-game, story, offer-bundle and missions buttons, and the badge over the
// missions button with the number of missions to claim (one, two or three).
class HomeView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Coins;
    std::shared_ptr<Ui::Button> NewGame, SinglePlayer, OfferBundleButton, Missions;
    std::shared_ptr<Korvane::Engine::GameObject> NotificationOne, NotificationTwo, NotificationThree;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    // Active in the scene hierarchy.
    bool IsActive() const { return Object().ActiveInHierarchy(); }

    void SetCoins(std::string text);
    // Hides the three badges, then shows the one for `amount` (1 to 3); no badge for any other amount.
    void ShowNotification(int amount);

    Rx::Observable<Rx::Unit> OnNewGame() const;
    Rx::Observable<Rx::Unit> OnSinglePlayer() const;
    Rx::Observable<Rx::Unit> OnOfferBundle() const;
    Rx::Observable<Rx::Unit> OnMissions() const;

protected:
    // The missions button's group is switched off in the scene until the home tab first starts.
    void Start() override;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
