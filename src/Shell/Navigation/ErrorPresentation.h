#pragma once

#include <exception>
#include <functional>

namespace Korvane::Tallorin::Shell::Navigation {

// Shows an error to the player and runs an action once the player accepts it; the navigator's error routes
// present through it.
class ErrorPresentation {
public:
    virtual ~ErrorPresentation() = default;
    virtual void Present(const std::exception_ptr& error, std::function<void()> whenAccepted) = 0;
};

}  // namespace Korvane::Tallorin::Shell::Navigation
