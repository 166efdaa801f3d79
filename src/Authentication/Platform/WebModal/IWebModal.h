#pragma once

#include <string>

namespace Korvane::Platform::WebModal {

// Shows a web page to the player outside the game.
class IWebModal {
public:
    virtual ~IWebModal() = default;
    virtual void OpenWithURL(const std::string& url) = 0;
};

}  // namespace Korvane::Platform::WebModal
