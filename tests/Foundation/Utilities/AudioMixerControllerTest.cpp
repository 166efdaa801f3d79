/*
 * Checks how the controller keeps the mixer's effect and music levels in step with stored
 * preferences. Constructing a controller reads the stored levels, sets the mixer and stores the
 * result; muting and unmuting store at once, while setting a level changes the mixer only. A
 * launch is imitated by a new controller and mixer over the same preferences. The last test uses a
 * real second process and a database on disk.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "Foundation/Utilities/AudioMixerController.h"
#include "Platform/Storage/InMemoryPreferences.h"
#include "Platform/Storage/SqlitePreferences.h"
#include "Support/TempDirectory.h"

namespace Korvane::Generic {
namespace {

using Storage::InMemoryPreferences;

// Both parameters start at 0, so an effects level of -4 or a muted -80 seen later must have come
// from the controller.
std::shared_ptr<Audio::AudioMixer> GameMixer() {
    return std::make_shared<Audio::AudioMixer>(
        std::initializer_list<std::pair<std::string, float>>{{"SfxVolume", 0.0f}, {"MusicVolume", 0.0f}});
}

class AudioMixerControllerTest : public ::testing::Test {
protected:
    // The default argument is evaluated on every call, so each launch gets a fresh mixer while
    // prefs_ carries over. mixer_ follows the latest launch.
    AudioMixerController Launch(std::shared_ptr<Audio::AudioMixer> mixer = GameMixer()) {
        mixer_ = mixer;
        return AudioMixerController(mixer, "SfxVolume", "MusicVolume", prefs_);
    }
    std::shared_ptr<InMemoryPreferences> prefs_ = std::make_shared<InMemoryPreferences>();
    std::shared_ptr<Audio::AudioMixer> mixer_;
};

TEST_F(AudioMixerControllerTest, TheFirstLaunchTurnsBothOnAndStoresThem) {
    auto controller = Launch();
    EXPECT_EQ(mixer_->GetFloat("SfxVolume"), Just(-4.0f));
    EXPECT_EQ(mixer_->GetFloat("MusicVolume"), Just(0.0f));
    EXPECT_EQ(prefs_->Value("SfxVolume"), Just(Storage::PreferenceValue(-4.0f)));
    EXPECT_EQ(prefs_->Value("MusicVolume"), Just(Storage::PreferenceValue(0.0f)));
    EXPECT_GE(prefs_->SaveCount(), 2);
    EXPECT_FALSE(controller.IsSfxMuted());
    EXPECT_FALSE(controller.IsMusicMuted());
}

TEST_F(AudioMixerControllerTest, AMutedGroupStaysMutedInTheNextLaunch) {
    // The controller is a temporary and is gone after this statement, so only the preferences can
    // carry the mute into the next launch.
    Launch().MuteMusic();
    EXPECT_EQ(prefs_->GetFloat("MusicVolume"), -80.0f);

    auto next = Launch();
    EXPECT_EQ(mixer_->GetFloat("MusicVolume"), Just(-80.0f));
    EXPECT_TRUE(next.IsMusicMuted());
    EXPECT_FALSE(next.IsSfxMuted());
    EXPECT_EQ(mixer_->GetFloat("SfxVolume"), Just(-4.0f));
}

TEST_F(AudioMixerControllerTest, StoredLevelsDecideTheMutedState) {
    struct Case {
        float stored;
        bool muted;
    };
    // The values -10 and -10.5 bracket the limit: a stored level of -10 still counts as on, and
    // -10.5 as muted.
    const Case cases[] = {{-4.0f, false}, {-80.0f, true}, {-10.0f, false}, {-10.5f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The levels must be stored before Launch, because the constructor is what reads them.
        prefs_->SetFloat("SfxVolume", c.stored);
        prefs_->SetFloat("MusicVolume", c.stored);
        auto controller = Launch();
        EXPECT_EQ(controller.IsSfxMuted(), c.muted);
        EXPECT_EQ(controller.IsMusicMuted(), c.muted);
    }
}

TEST_F(AudioMixerControllerTest, AParameterTheMixerLacksReadsAsMuted) {
    // Without a SfxVolume parameter there is no level to read back. The group then counts as
    // muted, and the muted level -80 is what gets stored.
    auto mixer = std::make_shared<Audio::AudioMixer>(
        std::initializer_list<std::pair<std::string, float>>{{"MusicVolume", 0.0f}});
    auto controller = Launch(mixer);
    EXPECT_TRUE(controller.IsSfxMuted());
    EXPECT_FALSE(controller.IsMusicMuted());
    EXPECT_EQ(prefs_->GetFloat("SfxVolume"), -80.0f);
}

TEST_F(AudioMixerControllerTest, SavingStoresTheStateTheMixerReadsBack) {
    auto controller = Launch();
    controller.MuteSfx();
    EXPECT_EQ(prefs_->GetFloat("SfxVolume"), -80.0f);
    // Unmuting goes to the group's fixed level, -4 for effects and 0 for music.
    controller.UnmuteSfx();
    EXPECT_EQ(prefs_->GetFloat("SfxVolume"), -4.0f);
    controller.UnmuteMusic();
    EXPECT_EQ(prefs_->GetFloat("MusicVolume"), 0.0f);

    // Taken before the two setters, so that an equal count afterwards proves they saved nothing.
    const int saves = prefs_->SaveCount();
    controller.SetSfx(-20.0f);
    controller.SetMusic(-5.0f);
    EXPECT_EQ(prefs_->GetFloat("SfxVolume"), -4.0f);
    EXPECT_EQ(prefs_->SaveCount(), saves);
    EXPECT_EQ(mixer_->GetFloat("SfxVolume"), Just(-20.0f));

    // Saving reduces a level to on or off. Effects at -20 are below the limit and stored as -80;
    // music at -5 is above it and stored as its on level 0, not as -5.
    controller.SaveAudioSettings();
    controller.SaveMusicSettings();
    EXPECT_EQ(prefs_->GetFloat("SfxVolume"), -80.0f);
    EXPECT_EQ(prefs_->GetFloat("MusicVolume"), 0.0f);
}

TEST(AudioMixerControllerRunsTest, TheMuteStateIsKeptAcrossRunsSharingADataDirectory) {
    Testing::TempDirectory dataDir;
    // The first run mutes the effects and ends at once, without closing anything.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::shared_ptr<Storage::Preferences> prefs = Storage::SqlitePreferences::Open(dataDir.Path());
        AudioMixerController(GameMixer(), "SfxVolume", "MusicVolume", prefs).MuteSfx();
        // _exit skips destructors and exit handlers, so the mute has to be on disk by the time
        // MuteSfx returns. It also keeps the child from running on into the test framework.
        _exit(0);
    }
    int status = 0;
    // Waiting first guarantees that the child has finished writing before the parent reads. The
    // status check keeps a crashed child from passing as a completed run.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Opened only now, after the fork, because an SQLite connection must not be carried across a
    // fork into another process.
    std::shared_ptr<Storage::Preferences> prefs = Storage::SqlitePreferences::Open(dataDir.Path());
    auto mixer = GameMixer();
    AudioMixerController second(mixer, "SfxVolume", "MusicVolume", prefs);
    EXPECT_TRUE(second.IsSfxMuted());
    EXPECT_FALSE(second.IsMusicMuted());
    EXPECT_EQ(mixer->GetFloat("SfxVolume"), Just(-80.0f));
}

}  // namespace
}  // namespace Korvane::Generic
