#pragma once

#include <functional>

#include "Platform/Rx/Rx.h"
#include "Shell/Registry/DeviceBackService.h"

namespace Korvane::Tallorin::Game::Delivery::Presentation {

// The back key as a round's pause menu hears it: only while the round lets the player pause.
class PlayBackKey final : public Shell::Registry::DeviceBackService {
public:
    PlayBackKey(const Shell::Registry::DeviceBackService& backKey, std::function<bool()> mayPause)
        : onBack_(backKey.OnBack().Where([mayPause = std::move(mayPause)](Rx::Unit) { return mayPause(); }).Share()) {}

    Rx::Observable<Rx::Unit> OnBack() const override { return onBack_; }

private:
    Rx::Observable<Rx::Unit> onBack_;
};

}  // namespace Korvane::Tallorin::Game::Delivery::Presentation
