/*
 * Exercises a dashboard component that owns two particle effects and must keep them independent of
 * each other. The fixture hangs both effects under one object in a simulated host and sets them
 * playing. Each test runs one frame first, which starts the component and stops both effects, and
 * only then calls show or hide.
 */
#include "Dashboard/EngineUIParticleSystem.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Dashboard {
namespace {

class EngineUIParticleSystemTest : public ::testing::Test {
protected:
    EngineUIParticleSystemTest() {
        auto root = host.CreateObject("UIParticles");
        particles = root->AddComponent<EngineUIParticleSystem>();
        particles->StorySelector = Group(*root, "StorySelector", storySelector);
        particles->QuestWon = Group(*root, "QuestWon", questWon);
        // Started before the first frame, so a later check that they have stopped cannot pass
        // merely because nothing ever played.
        storySelector->Play();
        questWon->Play();
    }

    // Hands the effect back through the reference parameter for the checks and returns the group
    // that the component holds.
    static std::shared_ptr<Shell::Audio::UiParticle> Group(Korvane::Engine::GameObject& parent, const char* name,
                                                           std::shared_ptr<Ui::ParticleSystem>& effect) {
        auto object = parent.CreateChild(name);
        auto group = object->AddComponent<Shell::Audio::UiParticle>();
        effect = object->AddComponent<Ui::ParticleSystem>();
        group->particles = {effect};
        return group;
    }

    Korvane::Engine::Host host;
    std::shared_ptr<EngineUIParticleSystem> particles;
    std::shared_ptr<Ui::ParticleSystem> storySelector;
    std::shared_ptr<Ui::ParticleSystem> questWon;
};

TEST_F(EngineUIParticleSystemTest, EveryEffectStopsOnceTheComponentStarts) {
    host.RunFrame(0.016f);
    EXPECT_FALSE(storySelector->IsPlaying());
    EXPECT_FALSE(questWon->IsPlaying());
}

TEST_F(EngineUIParticleSystemTest, TheStorySelectorPlaysAndStopsAlone) {
    host.RunFrame(0.016f);
    particles->ShowStorySelector();
    EXPECT_TRUE(storySelector->IsPlaying());
    EXPECT_FALSE(questWon->IsPlaying());
    particles->HideStorySelector();
    EXPECT_FALSE(storySelector->IsPlaying());
    // Started directly on the effect, so that the hide call has something to stop.
    questWon->Play();
    particles->HideQuestWon();
    EXPECT_FALSE(questWon->IsPlaying());
}

TEST_F(EngineUIParticleSystemTest, TheHomeEventCallsChangeNothing) {
    host.RunFrame(0.016f);
    particles->ShowStorySelector();
    particles->ShowHomeEvent();
    particles->HideHomeEvent();
    EXPECT_TRUE(storySelector->IsPlaying());
    EXPECT_FALSE(questWon->IsPlaying());
    // Repeats the call through the base type, the way shared code would reach it.
    Shell::Audio::UIParticleSystem& shared = *particles;
    shared.ShowHomeEvent();
    EXPECT_TRUE(storySelector->IsPlaying());
}

}  // namespace
}  // namespace Korvane::Tallorin::Dashboard
