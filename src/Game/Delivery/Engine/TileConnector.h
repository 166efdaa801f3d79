#pragma once

#include <memory>

#include "Foundation/Tweening/Tweeners.h"
#include "Platform/Engine/Component.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// One segment of a tile trail.
class TileConnector final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Image> Background;
    std::shared_ptr<Ui::Image> Foreground;
    // Animates the segment's graphic while it is shown.
    std::shared_ptr<Rx::EngineDelivery::Widgets::PositionTweener> PositionTweener;

    void Show();
    void Hide();
    bool IsShown() const { return Background ? Background->Enabled() : Foreground && Foreground->Enabled(); }
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
