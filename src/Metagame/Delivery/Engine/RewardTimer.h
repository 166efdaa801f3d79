#pragma once

#include <memory>

#include "Metagame/Domain/Services/RewardService.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Graphic.h"

namespace Korvane::Tallorin::Metagame::Delivery::Engine {

// The countdown to the next daily reward, as hours, minutes and seconds of two digits at least. The hours are
// whole hours: a span of a day and two hours reads 26.
class RewardTimer final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Text> Hours, Minutes, Seconds;

    void StartCounting(Domain::Services::TimeSpan span);
    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Engine
