#pragma once

namespace Korvane::Tallorin::Shell::Navigation {

// A popup that the popup service opens and closes.
class Popup {
public:
    virtual ~Popup() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
