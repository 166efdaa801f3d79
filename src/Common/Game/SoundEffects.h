#pragma once

#include <memory>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Unit.h"

namespace Korvane::Tallorin::Game::Delivery::Engine {

// The game screen's sound cues: one source per cue, and clips that two shared sources play in turn, so that a
// word cue cuts the word cue before it and a power-up cue the power-up cue before it. The unit and int
// arguments are ignored; they let the operations stand directly as stream handlers. Sources and clips the scene
// left unset play nothing.
class SoundEffects : public Korvane::Engine::Component {
public:
    using Source = std::shared_ptr<Audio::AudioSource>;
    using Clip = Audio::AudioClipPtr;

    Source StandardButton, PauseButton, BackButton, PopUp, TileDown, TilesFall, Countdown, InitialCountdown,
        InitialCountdownEnd, SubmitWord, PowerupsSfx, MarkWordsLoop, GrantWordsTile, GrantWordsTileSelected;
    Clip Tier1WordClip, Tier2WordClip, Tier3WordClip, Tier4WordClip, Tier5WordClip, InvalidClip, RepeatedClip,
        MarkWordsActivateClip, DoubleScoreActivateClip, DoubleScoreDeactivateClip, TimeFreezeActivateClip,
        TimeFreezeDeactivateClip, SuggestWordActivateClip, GrantWordsActivateClip;

    static constexpr float MarkWordLoopDelay = 0.5f;

    void PlayStandardButton(Rx::Unit = {}) { Play(StandardButton); }
    void PlayPauseButton(Rx::Unit = {}) { Play(PauseButton); }
    void PlayBackButton(Rx::Unit = {}) { Play(BackButton); }
    void PlayPopUp(Rx::Unit = {}) { Play(PopUp); }
    void PlayTileDown(Rx::Unit = {}) { Play(TileDown); }
    void PlayTilesFall() { Play(TilesFall); }
    void PlayInitialCountdown(int = 0) { Play(InitialCountdown); }
    void PlayInitialCountdownEnd(Rx::Unit = {}) { Play(InitialCountdownEnd); }

    void PlayCountdown() { Play(Countdown); }
    void PauseCountdown() {
        if (Countdown) Countdown->Pause();
    }
    void ResumeCountdown() {
        if (Countdown) Countdown->UnPause();
    }
    bool IsCountdownPlaying() const { return Countdown && Countdown->IsPlaying(); }

    void PlayTier1Word() { PlayOn(SubmitWord, Tier1WordClip); }
    void PlayTier2Word() { PlayOn(SubmitWord, Tier2WordClip); }
    void PlayTier3Word() { PlayOn(SubmitWord, Tier3WordClip); }
    void PlayTier4Word() { PlayOn(SubmitWord, Tier4WordClip); }
    void PlayTier5Word() { PlayOn(SubmitWord, Tier5WordClip); }
    void PlayRepeatedWord() { PlayOn(SubmitWord, RepeatedClip); }
    void PlayInvalidWord() { PlayOn(SubmitWord, InvalidClip); }

    void PlayMarkWords() { PlayPowerupSfx(MarkWordsActivateClip); }
    void PlayDoubleScore() { PlayPowerupSfx(DoubleScoreActivateClip); }
    void PlayDoubleScoreEnds() { PlayPowerupSfx(DoubleScoreDeactivateClip); }
    void PlayTimeFreeze() { PlayPowerupSfx(TimeFreezeActivateClip); }
    void PlayTimeFreezeEnds() { PlayPowerupSfx(TimeFreezeDeactivateClip); }
    void PlaySuggestWord() { PlayPowerupSfx(SuggestWordActivateClip); }
    void PlayGrantWords() { PlayPowerupSfx(GrantWordsActivateClip); }
    // A power-up clip on the shared power-up source; the power-up presenters play their own clips through it.
    void PlayPowerupSfx(const Clip& clip) { PlayOn(PowerupsSfx, clip); }
    void PlayGrantWordsTile() { Play(GrantWordsTile); }
    void PlayGrantWordTileSelected() { Play(GrantWordsTileSelected); }

    // On: the mark-word loop starts half a second later; off: it stops (a pending start included).
    void SetMarkWordLoop(bool status);
    // Silences the mark-word loop and the word cue; power-up, countdown and button cues play on.
    void StopAll();
    void StopInvalidWord() { Stop(SubmitWord); }

private:
    static void Play(const Source& source) {
        if (source) source->Play();
    }
    static void Stop(const Source& source) {
        if (source) source->Stop();
    }
    static void PlayOn(const Source& source, const Clip& clip) {
        if (!source) return;
        source->SetClip(clip);
        source->Play();
    }
};

}  // namespace Korvane::Tallorin::Game::Delivery::Engine
