#pragma once

#include <functional>
#include <memory>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Rx/Rx.h"

namespace Korvane::Tallorin::Shell::Audio {

// The background music: the home theme and five story themes, switched with timed volume fades. Each fade runs
// on a timer of its own that steps every 0.1 s; a track has one fade at a time, so a fade started on a track
// that is still fading replaces the earlier one (a fade-out left running would otherwise stop a track just
// faded in again).
class BgmManager final : public Korvane::Engine::Component {
public:
    using Source = std::shared_ptr<Korvane::Audio::AudioSource>;

    static constexpr float MaxVolume = 1.0f;
    static constexpr double FadeStep = 0.1;

    // Scene settings.
    Source Home, PirateStory, KingStory, QueenStory, NinjaStory, WizardStory;
    float FadeInTime = 1.0f;   // seconds
    float FadeOutTime = 1.0f;  // seconds

    BgmManager();

    // One of the five story tracks plays.
    bool IsEventMusicPlaying() const;
    // Plays Home at its current volume, without a fade.
    void PlayHome();
    // Fades the current track out when a story track plays, and Home in.
    void FadeInHome();
    // FadeInHome, then silences and stops PirateStory at once.
    void HomeTheme();
    // Each fades Home out and its story track in.
    void FadeInPirateStory() { FadeInStory(PirateStory); }
    void FadeInKingStory() { FadeInStory(KingStory); }
    void FadeInQueenStory() { FadeInStory(QueenStory); }
    void FadeInNinjaStory() { FadeInStory(NinjaStory); }
    void FadeInWizardStory() { FadeInStory(WizardStory); }

    // The track faded in last; none before the first fade in.
    const Source& CurrentTrack() const { return currentTrack_; }

private:
    struct Fades;

    void FadeInStory(const Source& story);
    void FadeIn(const Source& track);
    void FadeOut(const Source& track);
    void Fade(const Source& track, float length, std::function<void(float)> step, std::function<void()> end);
    // Seconds since the fade began: 0 at once, then one step more every 0.1 s.
    Rx::Observable<float> FadeTimer();
    Rx::SerialDisposable& FadeOf(const Source& track);

    Source currentTrack_;
    std::shared_ptr<Fades> fades_;
};

}  // namespace Korvane::Tallorin::Shell::Audio
