#pragma once

namespace Korvane::Tallorin::Shell::Navigation {

// A popup that the popup service opens and closes.
class Popup {
public:
    virtual ~Popup() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Still fading out after a Hide: it lies over the screen, so the back key is its to take.
    virtual bool IsClosing() const { return false; }
};

}  // namespace Korvane::Tallorin::Shell::Navigation
