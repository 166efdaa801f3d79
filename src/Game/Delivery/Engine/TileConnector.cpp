/*
 * Shows or hides a segment by enabling its two images instead of switching its object, and starts
 * or stops the position tween with them.
 */
#include "Game/Delivery/Engine/TileConnector.h"

#include "Game/Delivery/Engine/SceneObjects.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

void TileConnector::Show() {
    SceneObjects::SetEnabled(Background, true);
    SceneObjects::SetEnabled(Foreground, true);
    if (PositionTweener) PositionTweener->PlayWithSubscription();
}

void TileConnector::Hide() {
    SceneObjects::SetEnabled(Background, false);
    SceneObjects::SetEnabled(Foreground, false);
    if (PositionTweener) PositionTweener->Stop();
}

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
