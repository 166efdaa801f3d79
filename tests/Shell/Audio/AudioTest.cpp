/*
 * Checks volumes and play states of the music and sound effects in simulated time. Nothing waits
 * for a clock: a fade moves on when the host runs a frame of a given length, so a test starts a
 * fade, runs frames and then reads the audio sources. A separate test on its own host checks that
 * a particle group starts empty each time it is shown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Host.h"
#include "Platform/Storage/Resources.h"
#include "Shell/Audio/BgmManager.h"
#include "Shell/Audio/SFXManager.h"
#include "Shell/Audio/UiParticle.h"
#include "Shell/Delivery/Engine/ShellScene.h"

namespace Korvane::Tallorin::Shell::Audio {
namespace {

using Source = std::shared_ptr<Korvane::Audio::AudioSource>;

// The music and sound effects as the scene holds them, with fades of one second, on frames of 0.1 s unless a
// test runs others.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        auto settings =
            Delivery::Engine::AudioSettings::Load(Storage::FileResources(Storage::FileResources::DefaultRoot()));
        // Set before BuildAudio receives the settings, in place of the loaded values. With a fade
        // of one second, a frame of 0.1 s is a tenth of the volume range.
        settings.FadeInTime = 1.0f;
        settings.FadeOutTime = 1.0f;
        audio = Delivery::Engine::BuildAudio(*host.CreateObject("Audio"), settings);
        // A frame of zero length lets the host run once over the new object without moving any
        // fade forward.
        host.RunFrame(0.0f);
    }
    BgmManager& music() const { return *audio.Music; }
    // The volume after each of `count` frames.
    std::vector<float> Volumes(const Source& track, int count, float frame = 0.1f) {
        std::vector<float> volumes;
        for (int i = 0; i < count; ++i) {
            // The sample is taken after the frame, so the first entry is the volume after one
            // step. Tests that care about the starting volume read it before calling this.
            host.RunFrame(frame);
            volumes.push_back(track->Volume());
        }
        return volumes;
    }
    void Seconds(float seconds, float frame = 0.1f) {
        // The small margin absorbs the rounding of repeated float additions. Without it, a sum
        // just below the target would run one frame too many; with it, 0.5 s in steps of 0.1 s is
        // five frames.
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame) host.RunFrame(frame);
    }

    Engine::Host host;
    Delivery::Engine::ShellAudio audio;
};

void ExpectVolumes(const std::vector<float>& volumes, const std::vector<float>& expected) {
    // The assertion leaves this helper before the loop could index past the shorter list. The
    // calling test goes on after it.
    ASSERT_EQ(volumes.size(), expected.size());
    for (std::size_t i = 0; i < volumes.size(); ++i) EXPECT_NEAR(volumes[i], expected[i], 1e-5f) << "step " << i + 1;
}

TEST_F(AudioTest, AOneSecondFadeInStepsEveryTenthOfASecondToFullVolume) {
    // A volume other than zero shows that the fade starts from silence, not from the current
    // volume. It drops to 0 in the call itself, before any frame.
    music().Home->SetVolume(0.7f);
    music().FadeInHome();
    EXPECT_EQ(music().Home->Starts(), 1) << "no story plays: Home alone is faded in, from the start";
    EXPECT_FLOAT_EQ(music().Home->Volume(), 0.0f);
    // The eleventh frame lies past the end of the fade and shows that the volume stays at 1.0
    // instead of climbing to 1.1.
    ExpectVolumes(Volumes(music().Home, 11), {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.0f});
    EXPECT_TRUE(music().Home->IsPlaying());
    EXPECT_EQ(music().CurrentTrack(), music().Home);
}

TEST_F(AudioTest, TheFadesStepOnTimeWhateverTheFrameRate) {
    music().FadeInWizardStory();
    // This runs 33 frames, halfway between the fifth and sixth steps, so rounding cannot decide
    // which step is seen. The next 30 frames bring the total to 1.05 s, just past the last step.
    Seconds(0.55f, 1.0f / 60.0f);
    EXPECT_NEAR(music().WizardStory->Volume(), 0.5f, 1e-5f);
    EXPECT_NEAR(music().Home->Volume(), 0.5f, 1e-5f);
    Seconds(0.5f, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(music().WizardStory->Volume(), 1.0f);
    EXPECT_FALSE(music().Home->IsPlaying());
}

TEST_F(AudioTest, AStoryFadeRaisesASilentHomeToFullOnItsFirstStepBeforeLoweringIt) {
    // Home plays but is silent. Starting the story fade lifts it to 1.0 at once, so the first
    // frame gives 0.9 and not a fade from zero.
    music().Home->SetVolume(0.0f);
    music().PlayHome();
    EXPECT_TRUE(music().Home->IsPlaying());
    music().FadeInQueenStory();
    EXPECT_FLOAT_EQ(music().Home->Volume(), 1.0f);
    EXPECT_FLOAT_EQ(music().QueenStory->Volume(), 0.0f);
    EXPECT_TRUE(music().IsEventMusicPlaying());
    // Nine steps leave Home at 0.1 and still playing. The tenth, run separately below, ends the
    // fade and stops the track.
    ExpectVolumes(Volumes(music().Home, 9), {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f});
    EXPECT_TRUE(music().Home->IsPlaying());
    host.RunFrame(0.1f);
    EXPECT_FALSE(music().Home->IsPlaying()) << "stopped at the end of the fade";
    EXPECT_FLOAT_EQ(music().QueenStory->Volume(), 1.0f);
}

TEST_F(AudioTest, TheHomeThemeFadesTheStoryTrackOutAndSilencesThePirateTrackAtOnce) {
    music().FadeInKingStory();
    // Started directly rather than through a fade, so that two story tracks play when HomeTheme is
    // called. King must need frames to fade out, while Pirate must be silent before any frame
    // runs.
    music().PirateStory->Play();
    Seconds(1.1f);
    music().HomeTheme();
    EXPECT_FLOAT_EQ(music().PirateStory->Volume(), 0.0f);
    EXPECT_FALSE(music().PirateStory->IsPlaying());
    EXPECT_TRUE(music().KingStory->IsPlaying()) << "fading out";
    Seconds(1.1f);
    EXPECT_FALSE(music().KingStory->IsPlaying());
    EXPECT_FLOAT_EQ(music().Home->Volume(), 1.0f);
    EXPECT_TRUE(music().Home->IsPlaying());
    EXPECT_FALSE(music().IsEventMusicPlaying());
    EXPECT_FLOAT_EQ(music().PirateStory->Volume(), 0.0f);
}

TEST_F(AudioTest, AFadeStartedOnATrackStillFadingReplacesTheEarlierOne) {
    music().PlayHome();
    music().FadeInNinjaStory();
    Seconds(0.5f);
    music().FadeInHome();  // back before Home's fade-out has ended
    // Long enough for both fades to have ended. A leftover fade-out of Home would have stopped the
    // track half a second into this stretch.
    Seconds(2.0f);
    EXPECT_TRUE(music().Home->IsPlaying()) << "the earlier fade-out does not stop it";
    EXPECT_FLOAT_EQ(music().Home->Volume(), 1.0f);
    EXPECT_FALSE(music().NinjaStory->IsPlaying());
}

TEST_F(AudioTest, EachSoundEffectPlaysItsOwnSourceFromTheStart) {
    auto& effects = *audio.SoundEffects;
    struct Case {
        const char* operation;
        std::function<void()> play;
        Source source;
    };
    const Case cases[] = {
        {"PlayStandard", [&] { effects.PlayStandard(); }, effects.StandardButton},
        {"PlayNewGame", [&] { effects.PlayNewGame(); }, effects.PlayButton},
        {"PlayDelete", [&] { effects.PlayDelete(); }, effects.DeleteButton},
        {"PlayBack", [&] { effects.PlayBack(); }, effects.BackButton},
        {"PlayClaimReward", [&] { effects.PlayClaimReward(); }, effects.ClaimReward},
        {"PlayPopUp", [&] { effects.PlayPopUp(); }, effects.PopUp},
        {"PlayPurchase", [&] { effects.PlayPurchase(); }, effects.Purchase},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Starts are summed over all seven sources. A rise of exactly one means that no second
        // source was started along with it, and the count of 1 on the row's own source shows that
        // it was the right one.
        int before = 0;
        for (const auto& other : cases) before += other.source->Starts();
        c.play();
        int after = 0;
        for (const auto& other : cases) after += other.source->Starts();
        EXPECT_EQ(after, before + 1) << "one source";
        EXPECT_EQ(c.source->Starts(), 1);
        EXPECT_EQ(c.source->OutputGroup(), "SFX");
    }
    EXPECT_EQ(music().Home->OutputGroup(), "Music");
    EXPECT_TRUE(music().Home->Loop());
}

TEST(UiParticleTest, HidingClearsWhatWasEmittedSoThatTheNextShowStartsFromNone) {
    Engine::Host host;
    auto object = host.CreateObject("HomeEvent");
    auto group = object->AddComponent<UiParticle>();
    for (int i = 0; i < 2; ++i)
        group->particles.push_back(object->CreateChild("p")->AddComponent<Ui::ParticleSystem>());
    group->Show();
    // One second of frames, so that both systems have emitted something that Hide then has to
    // remove.
    for (int i = 0; i < 10; ++i) host.RunFrame(0.1f);
    for (const auto& system : group->particles) EXPECT_GT(system->ParticleCount(), 0);
    group->Hide();
    for (const auto& system : group->particles) {
        EXPECT_FALSE(system->IsPlaying());
        EXPECT_EQ(system->ParticleCount(), 0);
    }
    // No frame runs between Show and the checks, so any particle counted here would be left from
    // the first showing.
    group->Show();
    for (const auto& system : group->particles) {
        EXPECT_TRUE(system->IsPlaying());
        EXPECT_EQ(system->ParticleCount(), 0);
    }
}

}  // namespace
}  // namespace Korvane::Tallorin::Shell::Audio
