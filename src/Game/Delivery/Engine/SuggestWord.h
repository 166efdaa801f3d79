#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The suggest-words badge; its own object is the panel.
class SuggestWord final : public Korvane::Engine::Component {
public:
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
