/*
 * Checks which audio source and clip each sound cue uses, how cues interrupt, pause and stop one
 * another, and how the splash hands over to the main scene. It works on a bare engine host,
 * without a game screen. The fixture wires a SoundEffects component by hand, as a scene would;
 * tests then fire cues, advance the host by frames and read each source's clip, position and log.
 * The last two tests build their own host, one to leave the sources unset and one to register
 * scenes.
 */
#include "Common/Game/SoundEffects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Game/Delivery/Engine/SplashInitializer.h"
#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {
namespace {

using Audio::AudioClip;
using Audio::AudioSource;

// Gives every source a clip named "own" and every cue clip a name of its own, so a log entry tells
// which of them was played. The clips last 2 s, longer than the 1.5 s of frames that the longest
// fixture test runs, so no cue ends by itself before a check.
class SoundEffectsTest : public ::testing::Test {
protected:
    SoundEffectsTest() {
        auto object = host.CreateObject("SoundEffects");
        sounds = object->AddComponent<SoundEffects>();
        SoundEffects& s = *sounds;
        // Loops over the addresses of the members so that the fields themselves are filled. Each
        // source sits on a child object of its own and can play independently of the others.
        for (auto* source : {&s.StandardButton, &s.PauseButton, &s.BackButton, &s.PopUp, &s.TileDown, &s.TilesFall,
                             &s.Countdown, &s.InitialCountdown, &s.InitialCountdownEnd, &s.SubmitWord, &s.PowerupsSfx,
                             &s.MarkWordsLoop, &s.GrantWordsTile, &s.GrantWordsTileSelected}) {
            *source = object->CreateChild("Source")->AddComponent<AudioSource>();
            (*source)->SetClip(std::make_shared<AudioClip>("own", 2.0f));
        }
        // Numbers the clips in list order: Tier1WordClip becomes "clip1" and InvalidClip "clip6".
        int n = 0;
        for (auto* clip : {&s.Tier1WordClip, &s.Tier2WordClip, &s.Tier3WordClip, &s.Tier4WordClip, &s.Tier5WordClip,
                           &s.InvalidClip, &s.RepeatedClip, &s.MarkWordsActivateClip, &s.DoubleScoreActivateClip,
                           &s.DoubleScoreDeactivateClip, &s.TimeFreezeActivateClip, &s.TimeFreezeDeactivateClip,
                           &s.SuggestWordActivateClip, &s.GrantWordsActivateClip}) {
            *clip = std::make_shared<AudioClip>("clip" + std::to_string(++n), 2.0f);
        }
    }

    // Declared before the component pointer, so it is destroyed after that pointer is released.
    Korvane::Engine::Host host;
    std::shared_ptr<SoundEffects> sounds;
};

TEST_F(SoundEffectsTest, EachCuePlaysItsSourceWithItsClip) {
    struct Cue {
        std::string name;
        std::function<void(SoundEffects&)> play;
        // Looked up through a function because the table is built without reference to the
        // fixture's component; the loop passes that in.
        std::function<const SoundEffects::Source&(SoundEffects&)> source;
        std::function<const SoundEffects::Clip&(SoundEffects&)> clip;  // null: the source's own clip
    };
    using S = SoundEffects;
    // Cues that share SubmitWord or PowerupsSfx name the clip they must put on it. Cues with a
    // source to themselves leave the last field empty and must play the clip that the source
    // already holds.
    const Cue cues[] = {
        {"standard button", [](S& s) { s.PlayStandardButton(Rx::unit); }, [](S & s) -> auto& {return s.StandardButton;
}
, {}
}  // namespace
, {"pause button", [](S& s) { s.PlayPauseButton(Rx::unit); }, [](S& s) -> auto& {return s.PauseButton;
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
, {}
}
, {"back button", [](S& s) { s.PlayBackButton(Rx::unit); }, [](S& s) -> auto& {return s.BackButton;
}
, {}
}
, {"popup", [](S& s) { s.PlayPopUp(Rx::unit); }, [](S& s) -> auto& {return s.PopUp;
}
, {}
}
, {"tile down", [](S& s) { s.PlayTileDown(Rx::unit); }, [](S& s) -> auto& {return s.TileDown;
}
, {}
}
, {"tiles fall", [](S& s) { s.PlayTilesFall(); }, [](S& s) -> auto& {return s.TilesFall;
}
, {}
}
, {"countdown tick", [](S& s) { s.PlayInitialCountdown(3); }, [](S& s) -> auto& {return s.InitialCountdown;
}
, {}
}
, {"countdown end", [](S& s) { s.PlayInitialCountdownEnd(Rx::unit); }, [](S& s) -> auto& {return s.InitialCountdownEnd;
}
, {}
}
, {"clock warning", [](S& s) { s.PlayCountdown(); }, [](S& s) -> auto& {return s.Countdown;
}
, {}
}
, {"tier 1", [](S& s) { s.PlayTier1Word(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.Tier1WordClip;
}
}
, {"tier 2", [](S& s) { s.PlayTier2Word(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.Tier2WordClip;
}
}
, {"tier 3", [](S& s) { s.PlayTier3Word(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.Tier3WordClip;
}
}
, {"tier 4", [](S& s) { s.PlayTier4Word(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.Tier4WordClip;
}
}
, {"tier 5", [](S& s) { s.PlayTier5Word(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.Tier5WordClip;
}
}
, {"repeated", [](S& s) { s.PlayRepeatedWord(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    return s.RepeatedClip;
}
}
, {"invalid", [](S& s) { s.PlayInvalidWord(); }, [](S& s) -> auto& {return s.SubmitWord;
}
, [](S& s) -> auto& {
    // Invalid, repeated and tier words all go through SubmitWord, which is why each can cut the
    // other off.
    return s.InvalidClip;
}
}
, {"mark words", [](S& s) { s.PlayMarkWords(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.MarkWordsActivateClip;
}
}
, {"double score", [](S& s) { s.PlayDoubleScore(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.DoubleScoreActivateClip;
}
}
, {"double score ends", [](S& s) { s.PlayDoubleScoreEnds(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.DoubleScoreDeactivateClip;
}
}
, {"time freeze", [](S& s) { s.PlayTimeFreeze(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.TimeFreezeActivateClip;
}
}
, {"time freeze ends", [](S& s) { s.PlayTimeFreezeEnds(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.TimeFreezeDeactivateClip;
}
}
, {"suggest word", [](S& s) { s.PlaySuggestWord(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.SuggestWordActivateClip;
}
}
, {"grant words", [](S& s) { s.PlayGrantWords(); }, [](S& s) -> auto& {return s.PowerupsSfx;
}
, [](S& s) -> auto& {
    return s.GrantWordsActivateClip;
}
}
, {"granted tile", [](S& s) { s.PlayGrantWordsTile(); }, [](S& s) -> auto& {return s.GrantWordsTile;
}
, {}
}
, {"granted tile traced", [](S& s) { s.PlayGrantWordTileSelected(); },
   [](S& s) -> auto& {return s.GrantWordsTileSelected;
}
, {}
}
,
}
;
for (const auto& cue : cues) {
    SCOPED_TRACE(cue.name);
    cue.play(*sounds);
    const auto& source = cue.source(*sounds);
    EXPECT_TRUE(source->IsPlaying());
    // An empty std::function tests as false, so a row without a clip expects "own", while "tier 1"
    // expects "clip1".
    const std::string expected = cue.clip ? cue.clip(*sounds)->Name() : "own";
    EXPECT_EQ(source->Log().back(), (AudioSource::Entry{AudioSource::Action::Play, expected}));
    // Many rows reuse a source. Without the stop, "tier 2" would count as playing because of "tier
    // 1", and without the cleared log an old entry could stand in for a new one. Clearing comes
    // last, so nothing Stop may write is left either.
    source->Stop();
    source->ClearLog();
}
}

TEST_F(SoundEffectsTest, ACueCutsTheCueOfItsKindWhileWordAndPowerUpCuesPlayTogether) {
    sounds->PlayTier1Word();
    // Moves the word cue off its start; otherwise the position check below would pass without a
    // restart.
    host.RunFrame(0.5f);
    sounds->PlayDoubleScore();
    sounds->PlayInvalidWord();
    EXPECT_EQ(sounds->SubmitWord->Clip(), sounds->InvalidClip);
    EXPECT_FLOAT_EQ(sounds->SubmitWord->Position(), 0.0f);  // started again from the beginning
    // Replaces the double score clip on the power-up source, while the word source must play on
    // undisturbed.
    sounds->PlaySuggestWord();
    EXPECT_EQ(sounds->PowerupsSfx->Clip(), sounds->SuggestWordActivateClip);
    EXPECT_TRUE(sounds->SubmitWord->IsPlaying());
    EXPECT_TRUE(sounds->PowerupsSfx->IsPlaying());
}

TEST_F(SoundEffectsTest, PausingTheClockWarningKeepsItsPlaceForResuming) {
    sounds->PlayCountdown();
    host.RunFrame(0.5f);
    sounds->PauseCountdown();
    EXPECT_FALSE(sounds->IsCountdownPlaying());
    // This second passes while the sound is paused, so the position must still be 0.5 s after
    // resuming, not 1.5 s.
    host.RunFrame(1.0f);
    sounds->ResumeCountdown();
    EXPECT_TRUE(sounds->IsCountdownPlaying());
    EXPECT_FLOAT_EQ(sounds->Countdown->Position(), 0.5f);
}

TEST_F(SoundEffectsTest, StopAllSilencesTheMarkLoopAndTheWordCueOnly) {
    sounds->SetMarkWordLoop(true);
    // The loop starts with a delay: silent after 0.25 s, playing after 0.5 s.
    host.RunFrame(0.25f);
    EXPECT_FALSE(sounds->MarkWordsLoop->IsPlaying());
    host.RunFrame(0.25f);
    EXPECT_TRUE(sounds->MarkWordsLoop->IsPlaying());  // half a second late
    // Starts one cue on each of four more sources, so that the checks show which ones StopAll must
    // leave alone: power-ups, clock warning and button.
    sounds->PlayRepeatedWord();
    sounds->PlayTimeFreeze();
    sounds->PlayCountdown();
    sounds->PlayStandardButton();
    sounds->StopAll();
    EXPECT_FALSE(sounds->MarkWordsLoop->IsPlaying());
    EXPECT_FALSE(sounds->SubmitWord->IsPlaying());
    EXPECT_TRUE(sounds->PowerupsSfx->IsPlaying());
    EXPECT_TRUE(sounds->Countdown->IsPlaying());
    EXPECT_TRUE(sounds->StandardButton->IsPlaying());
}

TEST_F(SoundEffectsTest, TurningTheMarkLoopOffBeforeItStartsKeepsItSilent) {
    sounds->SetMarkWordLoop(true);
    host.RunFrame(0.25f);
    // Turning the loop off has to cancel the start that is still pending. The next frame goes well
    // past the half-second delay, and the count of starts also rules out a sound that began and
    // was stopped again.
    sounds->SetMarkWordLoop(false);
    host.RunFrame(1.0f);
    EXPECT_FALSE(sounds->MarkWordsLoop->IsPlaying());
    EXPECT_EQ(sounds->MarkWordsLoop->Starts(), 0);
}

TEST_F(SoundEffectsTest, StopInvalidWordStopsTheWordCue) {
    sounds->PlayInvalidWord();
    // Acts on the source shared by all the word cues.
    sounds->StopInvalidWord();
    EXPECT_FALSE(sounds->SubmitWord->IsPlaying());
}

// Sources are empty pointers here, so each call has to check before using one. Asking whether the
// countdown plays answers false.
TEST(SoundEffectsWithoutSourcesTest, PlaysNothingForSourcesTheSceneLeftUnset) {
    Korvane::Engine::Host host;
    auto sounds = host.CreateObject("SoundEffects")->AddComponent<SoundEffects>();
    sounds->PlayTier1Word();
    sounds->SetMarkWordLoop(true);
    sounds->PauseCountdown();
    sounds->StopAll();
    EXPECT_FALSE(sounds->IsCountdownPlaying());
}

TEST(SplashInitializerTest, LoadsTheMainSceneByNameInPlaceOfTheSplash) {
    Korvane::Engine::Host host;
    // Counts how often the main scene is built, to catch a double load.
    int built = 0;
    host.RegisterScene("Splash", [](Korvane::Engine::Scene& scene) {
        scene.CreateObject("Splash")->AddComponent<SplashInitializer>();
    });
    host.RegisterScene("Tallorin", [&](Korvane::Engine::Scene& scene) {
        ++built;
        scene.CreateObject("Main");
    });
    host.LoadSceneImmediate("Splash");
    host.FindObjectOfType<SplashInitializer>()->NavigateToMain();
    // The scene change is given one frame to take effect before the checks.
    host.RunFrame(0.016f);
    EXPECT_EQ(host.ActiveScene().Name(), "Tallorin");
    EXPECT_EQ(built, 1);
    // Finding no splash component shows that the new scene replaced the old one and was not added
    // beside it.
    EXPECT_EQ(host.FindObjectOfType<SplashInitializer>(), nullptr);
    EXPECT_NE(host.Find("Main"), nullptr);
}

}  // namespace
}  // namespace Korvane::Tallorin::Game::Delivery::Engine
