#pragma once

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The dashboard's home-event particles, hidden while a popup covers the home tab.
class HomeEvents {
public:
    virtual ~HomeEvents() = default;
    virtual void ShowHomeEvent() = 0;
    virtual void HideHomeEvent() = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
