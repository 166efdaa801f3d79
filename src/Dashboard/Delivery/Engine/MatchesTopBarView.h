#pragma once

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/Button.h"

namespace Korvane::Tallorin::Dashboard::Delivery::Engine {

// The matches tab's top bar.
class MatchesTopBarView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::shared_ptr<Ui::Button> NewGame;
};

}  // namespace Korvane::Tallorin::Dashboard::Delivery::Engine
