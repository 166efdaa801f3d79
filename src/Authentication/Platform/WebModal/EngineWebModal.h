#pragma once

#include <functional>
#include <string>

#include "Authentication/Platform/WebModal/IWebModal.h"

namespace Korvane::Platform::WebModal {

// Opens the page in the system browser and runs a callback once the player is back in the game.
class EngineWebModal final : public IWebModal {
public:
    void OpenWithURL(const std::string& url) override { OpenWithURL(url, {}); }
    // The callback may be empty: the return is then only waited for.
    void OpenWithURL(const std::string& url, std::function<void()> onReturn);
};

}  // namespace Korvane::Platform::WebModal
