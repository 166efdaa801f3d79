#pragma once

#include "Platform/Engine/Component.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

namespace Scenes {
// The main scene.
inline constexpr const char* Start = "Tallorin";
}  // namespace Scenes

// The splash scene's component: the scene calls NavigateToMain (at the end of its animation) to load the main
// scene in place of the splash.
class SplashInitializer : public Korvane::Engine::Component {
public:
    void NavigateToMain();
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
