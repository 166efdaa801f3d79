/*
 * Hands the main scene's name to the host, which does the loading itself.
 */
#include "Game/Delivery/Engine/SplashInitializer.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

void SplashInitializer::NavigateToMain() {
    Host().LoadScene(Scenes::Start);
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
