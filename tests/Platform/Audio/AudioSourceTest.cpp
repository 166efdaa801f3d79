/*
 * Plays a one-second clip on an AudioSource and checks its position, playing state and log. The
 * sound moves on only when the host runs a frame, so each expected position is the sum of the
 * frame lengths since the start.
 */
#include "Platform/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Host.h"

namespace Korvane::Audio {
namespace {

using Action = AudioSource::Action;

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        source = host.CreateObject("Source")->AddComponent<AudioSource>();
        source->SetClip(std::make_shared<AudioClip>("tick", 1.0f));
    }
    Engine::Host host;
    std::shared_ptr<AudioSource> source;
};

TEST_F(AudioSourceTest, PlaysTheClipToItsEndAndRestartsWhenPlayedAgain) {
    source->Play();
    host.RunFrame(0.6f);
    // Played again at 0.6, the clip starts over. It is therefore still playing after the second
    // frame, at 0.6, and ends in the third, at 1.2.
    source->Play();
    EXPECT_FLOAT_EQ(source->Position(), 0.0f);
    host.RunFrame(0.6f);
    EXPECT_TRUE(source->IsPlaying());
    host.RunFrame(0.6f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Starts("tick"), 2);
    EXPECT_EQ(source->Log().back(), (AudioSource::Entry{Action::Ended, "tick"}));
}

TEST_F(AudioSourceTest, ResumesWherePausedAndRunsOnRealTime) {
    source->Play();
    host.RunFrame(0.4f);
    source->Pause();
    host.RunFrame(5.0f);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    host.Time().SetTimeScale(0.0f);  // game time stopped; the sound goes on
    host.RunFrame(0.3f);
    // 0.4 before the pause plus 0.3 after it; the five seconds in between do not count.
    EXPECT_NEAR(source->Position(), 0.7f, 1e-6f);
}

TEST_F(AudioSourceTest, StartsADelayedPlayWhenTheDelayHasPassedUnlessStoppedFirst) {
    source->PlayDelayed(0.5f);
    host.RunFrame(0.25f);
    EXPECT_FALSE(source->IsPlaying());
    host.RunFrame(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    source->PlayDelayed(0.5f);
    host.RunFrame(0.25f);
    // Stopping also drops the play still waiting, so the count of starts stays at one.
    source->Stop();
    host.RunFrame(1.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Starts("tick"), 1);
}

TEST_F(AudioSourceTest, LoopsALoopingClip) {
    source->SetLoop(true);
    source->Play();
    // 2.5 seconds make two full rounds and leave the position at 0.5.
    for (int i = 0; i < 5; ++i) host.RunFrame(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace Korvane::Audio
