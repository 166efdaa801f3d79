/*
 * Cross-fades music tracks by driving their volumes from timers. The public fades come down to
 * FadeIn and FadeOut, which hand Fade a volume step and a closing action; Fade subscribes both to
 * FadeTimer and keeps the subscription under the track's entry in the map. Fades of different
 * tracks overlap, so the old theme sinks while the new one rises.
 */
#include "Shell/Audio/BgmManager.h"

#include <algorithm>
#include <functional>
#include <map>

#include "Platform/Engine/Host.h"

namespace Korvane::Tallorin::Shell::Audio {

using Korvane::Audio::AudioSource;

// Keyed by the raw pointer, which identifies a track without keeping it alive.
struct BgmManager::Fades {
    std::map<const AudioSource*, Rx::SerialDisposable> byTrack;
};

BgmManager::BgmManager() : fades_(std::make_shared<Fades>()) {
    // The fades end with the component.
    Lifetime().Add(Rx::Disposable::Create([fades = fades_] {
        for (auto& [track, fade] : fades->byTrack) fade.Dispose();
    }));
}

bool BgmManager::IsEventMusicPlaying() const {
    for (const Source* story : {&PirateStory, &KingStory, &QueenStory, &NinjaStory, &WizardStory}) {
        if (*story && (*story)->IsPlaying()) return true;
    }
    return false;
}

void BgmManager::PlayHome() {
    if (Home) Home->Play();
}

void BgmManager::FadeInHome() {
    // Has to come before FadeIn, which overwrites currentTrack_ with Home.
    if (IsEventMusicPlaying()) FadeOut(currentTrack_);
    FadeIn(Home);
}

void BgmManager::HomeTheme() {
    FadeInHome();
    if (!PirateStory) return;
    // A fade still running would set the volume again at its next step and undo the silence below.
    FadeOf(PirateStory).Set(Rx::Disposable());
    PirateStory->SetVolume(0.0f);
    PirateStory->Stop();
}

void BgmManager::FadeInStory(const Source& story) {
    FadeOut(Home);
    FadeIn(story);
}

Rx::Observable<float> BgmManager::FadeTimer() {
    return Rx::Observable<std::int64_t>::Interval(FadeStep, Host().Scheduler())
        .Scan(0.0f, [](float elapsed, std::int64_t) { return elapsed + static_cast<float>(FadeStep); })
        .StartWith(0.0f);
}

Rx::SerialDisposable& BgmManager::FadeOf(const Source& track) {
    return fades_->byTrack[track.get()];
}

void BgmManager::FadeIn(const Source& track) {
    if (!track) return;
    currentTrack_ = track;
    track->SetVolume(0.0f);
    track->Play();
    const float length = FadeInTime;
    // Weak, so that a running fade does not keep the track alive; once the track is gone, the
    // steps do nothing.
    std::weak_ptr<AudioSource> weak = track;
    Fade(
        track, length,
        [weak, length](float elapsed) {
            if (auto source = weak.lock()) source->SetVolume(std::clamp(elapsed / length, 0.0f, 1.0f));
        },
        [weak] {
            if (auto source = weak.lock()) source->SetVolume(MaxVolume);
        });
}

void BgmManager::FadeOut(const Source& track) {
    if (!track) return;
    const float length = FadeOutTime;
    std::weak_ptr<AudioSource> weak = track;
    Fade(
        track, length,
        [weak, length](float elapsed) {
            // With a length of 2 s, an elapsed 0.5 s gives a volume of 0.75.
            if (auto source = weak.lock()) source->SetVolume(1.0f - elapsed / length);
        },
        [weak] {
            if (auto source = weak.lock()) source->Stop();
        });
}

void BgmManager::Fade(const Source& track, float length, std::function<void(float)> step, std::function<void()> end) {
    auto& fade = FadeOf(track);
    fade.Set(Rx::Disposable());  // the track's earlier fade stops before this one takes its first step
    // Each step before the length; the first step at or past it ends the fade.
    fade.Set(FadeTimer()
                 .TakeWhile([length](float elapsed) { return elapsed < length; })
                 .Subscribe(std::move(step), Rx::detail::ReportError{}, std::move(end)));
}

}  // namespace Korvane::Tallorin::Shell::Audio
