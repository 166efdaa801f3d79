#pragma once

namespace Korvane::Tallorin::Metagame::Delivery::Presentation {

// The busy overlay shown while a trade or a store purchase is under way.
class BusyScreen {
public:
    virtual ~BusyScreen() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Korvane::Tallorin::Metagame::Delivery::Presentation
