/*
 * Opens the slides either fixed on one power-up's slide or free to swipe, and closes them from
 * their own button. The close subscription is made once in Start and lasts as long as the
 * component.
 */
#include "Game/Delivery/Engine/PowerUpsTutorialView.h"

#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

Rx::Observable<Rx::Unit> PowerUpsTutorialView::OnClosePowerUpTutorial() const {
    return SceneObjects::Clicks(CloseButton);
}

void PowerUpsTutorialView::ShowTutorial(PowerUp powerUp) {
    SceneObjects::SetActive(Slides, true);
    if (!SwipeNavigation) return;
    SwipeNavigation->DisableSwipe();
    // TimeFreeze, for example, goes to slide 4; a kind absent from the map makes at() throw, with
    // the slides already shown.
    SwipeNavigation->GoToSlide(static_cast<std::size_t>(PowerUpSlidesOrder.at(powerUp)));
}

void PowerUpsTutorialView::ShowWithSwipe() {
    SceneObjects::SetActive(Slides, true);
    if (SwipeNavigation) SwipeNavigation->EnableSwipe();
}

void PowerUpsTutorialView::Start() {
    std::weak_ptr<Korvane::Engine::GameObject> slides = Slides;
    Korvane::Engine::AddTo(OnClosePowerUpTutorial().Subscribe([slides](Rx::Unit) {
        if (auto object = slides.lock()) object->SetActive(false);
    }),
                           *this);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
