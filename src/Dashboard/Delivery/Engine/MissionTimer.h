#pragma once

#include <chrono>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The time left until the next daily missions, as hours, minutes and seconds.
class MissionTimer final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Hours, Minutes, Seconds;

    // Two digits at least each; the hours count whole days too (26 for a day and two hours).
    void StartCounting(std::chrono::duration<double> time);
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
