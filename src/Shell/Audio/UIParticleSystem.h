#pragma once

namespace Korvane::Tallorin::Shell::Audio {

// The dashboard's particle set, as the shell's error popup uses it; the dashboard builds it from its particle
// groups (UiParticle).
class UIParticleSystem {
public:
    virtual ~UIParticleSystem() = default;
    // Stops every particle group.
    virtual void HideAll() = 0;
    // Shows the home screen's event particles.
    virtual void ShowHomeEvent() = 0;
};

}  // namespace Korvane::Tallorin::Shell::Audio
