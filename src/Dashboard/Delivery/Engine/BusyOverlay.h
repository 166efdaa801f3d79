#pragma once

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The busy overlay a screen shows while the backend works for it.
class BusyOverlay {
public:
    virtual ~BusyOverlay() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
