#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Stories::Delivery {

// The game screen's parts that a story recolours: the pause button's picture and six graphics.
class GameplayReferences final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Image> Pause;
    std::shared_ptr<Ui::Graphic> Frame, FrameBackground, FrameFill, EndScreenCircle, PausePanel, TimeBackground;

    void SetPauseSprite(const Ui::Sprite& sprite);
    void SetFrameColor(Ui::Color color) { Paint(Frame, color); }
    void SetFrameBackgroundColor(Ui::Color color) { Paint(FrameBackground, color); }
    void SetFrameFillColor(Ui::Color color) { Paint(FrameFill, color); }
    void SetEndScreenCircleColor(Ui::Color color) { Paint(EndScreenCircle, color); }
    void SetPausePanelColor(Ui::Color color) { Paint(PausePanel, color); }
    void SetTimeBackgroundColor(Ui::Color color) { Paint(TimeBackground, color); }

private:
    static void Paint(const std::shared_ptr<Ui::Graphic>& part, Ui::Color color) {
        if (part) part->SetColor(color);
    }
};

// The game screen's look for one story (or the classic look), laid on the screen's parts when shown.
class SkinView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    Ui::Color FrameColor, FrameBackgroundColor, FrameFillColor, EndScreenCircleColor, PanelBackgroundColor,
        TimeBackgroundColor;
    Ui::Sprite PauseSprite;
    std::shared_ptr<Delivery::GameplayReferences> GameplayReferences;

    // Turns the skin on and lays it on the screen.
    void Show();
    void Hide();
    void Populate();
};

}  // namespace Korvane::Tallorin::Stories::Delivery
