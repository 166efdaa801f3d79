#pragma once

namespace Korvane::Tallorin::Shell::Navigation {

// What covers the screen while the navigator waits: the welcome splash at start-up and the loading panel.
class Loader {
public:
    virtual ~Loader() = default;
    virtual void ActivateWelcome() = 0;
    // Fades the welcome splash out.
    virtual void DeactivateWelcome() = 0;
    virtual void ActivateLoading() = 0;
    // Fades the loading panel out.
    virtual void DeactivateLoading() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
