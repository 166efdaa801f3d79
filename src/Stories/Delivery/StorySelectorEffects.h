#pragma once

#include <memory>

#include "Dashboard/Delivery/Engine/BusyOverlay.h"
#include "Shell/Audio/UiParticle.h"

namespace Korvane::Tallorin::Stories::Delivery {

// The story selector's particle effect, as the story screens switch it.
class StorySelectorEffects {
public:
    virtual ~StorySelectorEffects() = default;
    virtual void ShowStorySelector() = 0;
    virtual void HideStorySelector() = 0;
};

// The effect over its particle group; the dashboard's particle set can hold one and call it.
class StorySelectorParticles final : public StorySelectorEffects {
public:
    explicit StorySelectorParticles(std::shared_ptr<Shell::Audio::UiParticle> particle)
        : particle_(std::move(particle)) {}
    void ShowStorySelector() override {
        if (particle_) particle_->Show();
    }
    void HideStorySelector() override {
        if (particle_) particle_->Hide();
    }

private:
    std::shared_ptr<Shell::Audio::UiParticle> particle_;
};

// The busy overlay over the story screens: the one the dashboard's screens use.
using BusyOverlay = Dashboard::Delivery::Engine::BusyOverlay;

}  // namespace Korvane::Tallorin::Stories::Delivery
