/*
 * Shows and hides the dashboard's two particle effects; an effect that has no object set is
 * skipped, so every call works without it.
 */
#include "Dashboard/EngineUIParticleSystem.h"

namespace Korvane::Tallorin::Dashboard {

void EngineUIParticleSystem::HideAll() {
    HideStorySelector();
    HideQuestWon();
}

void EngineUIParticleSystem::ShowStorySelector() {
    if (StorySelector) StorySelector->Show();
}

void EngineUIParticleSystem::HideStorySelector() {
    if (StorySelector) StorySelector->Hide();
}

void EngineUIParticleSystem::HideQuestWon() {
    if (QuestWon) QuestWon->Hide();
}

}  // namespace Korvane::Tallorin::Dashboard
