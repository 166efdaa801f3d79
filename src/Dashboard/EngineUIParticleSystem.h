#pragma once

#include <memory>

#include "Metagame/Delivery/Presentation/HomeEvents.h"
#include "Platform/Engine/Component.h"
#include "Shell/Audio/UIParticleSystem.h"
#include "Shell/Audio/UiParticle.h"

namespace Korvane::Tallorin::Dashboard {

// The dashboard's particle effects: the story selector's and the won quest's. Presenters call the home-event pair
// around their popups; the home screen has no event particles of its own, so both do nothing.
class EngineUIParticleSystem final : public Korvane::Engine::Component,
                                     public Shell::Audio::UIParticleSystem,
                                     public Metagame::Delivery::Presentation::HomeEvents {
public:
    // Scene settings.
    std::shared_ptr<Shell::Audio::UiParticle> StorySelector;
    std::shared_ptr<Shell::Audio::UiParticle> QuestWon;

    void HideAll() override;
    void ShowStorySelector();
    void HideStorySelector();
    void HideQuestWon();
    void ShowHomeEvent() override {}
    void HideHomeEvent() override {}

protected:
    void Start() override { HideAll(); }
};

}  // namespace Korvane::Tallorin::Dashboard
