#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/SkeletonGraphic.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

// The summary's celebration of a won match.
class ConfettiView final : public Korvane::Engine::Component {
public:
    // Scene settings.
    std::vector<std::shared_ptr<Ui::SkeletonGraphic>> animations;

    void Show();
    // Every animation back at its start, so that the next show plays it from the beginning; then off.
    void Hide();
};

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
