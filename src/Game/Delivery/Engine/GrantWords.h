#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The smoke around a granted word; its own object is the panel.
class GrantWords final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::SkeletonGraphic> WordSmoke;
    std::shared_ptr<Korvane::Engine::GameObject> ScoreSmoke;

    void Show();
    void Hide();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
