/*
 * Checks that a mixer reads and sets only the parameters it was built with, and that a refused set
 * leaves no entry in its changes.
 */
#include <gtest/gtest.h>

#include "Platform/Audio/AudioMixer.h"

namespace Korvane::Audio {
namespace {

TEST(AudioMixerTest, OnlyExposedParametersCanBeReadAndSet) {
    AudioMixer mixer{{"MusicVolume", 0.0f}};
    EXPECT_TRUE(mixer.SetFloat("MusicVolume", -80.0f));
    EXPECT_EQ(mixer.GetFloat("MusicVolume"), Just(-80.0f));
    EXPECT_FALSE(mixer.SetFloat("SfxVolume", -4.0f));
    EXPECT_TRUE(mixer.GetFloat("SfxVolume").IsAbsent());
    EXPECT_EQ(mixer.Changes(), (std::vector<AudioMixer::Change>{{"MusicVolume", -80.0f}}));
}

}  // namespace
}  // namespace Korvane::Audio
