#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Ui/ParticleSystem.h"

namespace Korvane::Tallorin::Shell::Audio {

// A group of particle effects shown and hidden together.
class UiParticle final : public Korvane::Engine::Component {
public:
    // Scene setting.
    std::vector<std::shared_ptr<Ui::ParticleSystem>> particles;

    // Plays every effect of the group.
    void Show();
    // Stops every effect and clears what it emitted, so that a later Show starts from none.
    void Hide();
};

}  // namespace Korvane::Tallorin::Shell::Audio
