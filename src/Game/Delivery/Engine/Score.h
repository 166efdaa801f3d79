#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The round's score counter of a match.
class Score final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Display;
    std::shared_ptr<Korvane::Engine::GameObject> Container;

    void UpdateScore(int score);
    void Reset();
    void Show();
    void Hide();

protected:
    void OnEnable() override;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
