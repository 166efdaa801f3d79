/*
 * Lays one story's colours and pause picture on the shared parts of the game screen. The parts
 * keep the last skin laid on them, so hiding a skin restores nothing.
 */
#include "Stories/Delivery/SkinView.h"

#include "Platform/Engine/GameObject.h"

namespace Korvane::Tallorin::Stories::Delivery {

void GameplayReferences::SetPauseSprite(const Ui::Sprite& sprite) {
    if (Pause) Pause->SetSprite(sprite);
}

void SkinView::Show() {
    Object().SetActive(true);
    Populate();
}

void SkinView::Hide() {
    Object().SetActive(false);
}

void SkinView::Populate() {
    // A skin without references still switches on and off but paints nothing.
    if (!GameplayReferences) return;
    auto& parts = *GameplayReferences;
    parts.SetPauseSprite(PauseSprite);
    parts.SetFrameColor(FrameColor);
    parts.SetFrameBackgroundColor(FrameBackgroundColor);
    parts.SetFrameFillColor(FrameFillColor);
    parts.SetEndScreenCircleColor(EndScreenCircleColor);
    parts.SetPausePanelColor(PanelBackgroundColor);
    parts.SetTimeBackgroundColor(TimeBackgroundColor);
}

}  // namespace Korvane::Tallorin::Stories::Delivery
