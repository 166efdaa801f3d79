#pragma once

#include <map>
#include <memory>

#include "Common/Metagame/PowerUp.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Button.h"
#include "Shell/Delivery/Engine/SwipeNavigation.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The slides that explain the power-ups: opened on one power-up's slide at its first use, or on the first
// slide with free swiping from the help button.
class PowerUpsTutorialView final : public Korvane::Engine::Component {
public:
    using PowerUp = Metagame::Domain::Services::Dto::PowerUp;

    // Scene settings.
    std::shared_ptr<Shell::Delivery::Engine::SwipeNavigation> SwipeNavigation;
    std::shared_ptr<Korvane::Engine::GameObject> Slides;
    std::shared_ptr<Ui::Button> CloseButton;

    // Forward steps from the general first slide to each power-up's slide.
    const std::map<PowerUp, int> PowerUpSlidesOrder{{PowerUp::MarkWord, 1},
                                                    {PowerUp::DoubleScore, 2},
                                                    {PowerUp::SuggestWords, 3},
                                                    {PowerUp::TimeFreeze, 4},
                                                    {PowerUp::GrantWords, 5}};

    Rx::Observable<Rx::Unit> OnClosePowerUpTutorial() const;
    // The slides with swiping off, at the power-up's slide.
    void ShowTutorial(PowerUp powerUp);
    // The slides with swiping on.
    void ShowWithSwipe();

protected:
    void Start() override;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
