/*
 * Moves a source between stopped, waiting, playing and paused through delay_ (negative when
 * nothing waits), playing_ and paused_. Play and an elapsed delay both go through Begin, which
 * sets these afresh, while Update advances the position and then wraps or ends the clip.
 */
#include "Platform/Audio/AudioSource.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Audio {

void AudioSource::Begin() {
    delay_ = -1.0f;
    paused_ = false;
    position_ = 0.0f;
    // Without a clip the source ends up stopped and no start is counted.
    playing_ = static_cast<bool>(clip_);
    if (!clip_) return;
    ++starts_;
    for (auto& [name, count] : startsByClip_) {
        if (name == clip_->Name()) {
            ++count;
            return;
        }
    }
    startsByClip_.emplace_back(clip_->Name(), 1);
}

void AudioSource::Play() {
    log_.push_back({Action::Play, ClipName()});
    Begin();
}

void AudioSource::PlayDelayed(float seconds) {
    log_.push_back({Action::PlayDelayed, ClipName()});
    if (seconds <= 0.0f) {
        Begin();
        return;
    }
    playing_ = false;
    paused_ = false;
    delay_ = seconds;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip) {
    if (!clip) return;
    log_.push_back({Action::PlayOneShot, clip->Name()});
    ++starts_;
}

void AudioSource::Stop() {
    log_.push_back({Action::Stop, ClipName()});
    playing_ = false;
    paused_ = false;
    position_ = 0.0f;
    delay_ = -1.0f;
}

void AudioSource::Pause() {
    log_.push_back({Action::Pause, ClipName()});
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    log_.push_back({Action::UnPause, ClipName()});
    paused_ = false;
}

int AudioSource::Starts(const std::string& clip) const {
    for (const auto& [name, count] : startsByClip_) {
        if (name == clip) return count;
    }
    return 0;
}

void AudioSource::Update() {
    // Sound runs on real time, also while game time is slowed or stopped.
    const float dt = Host().Time().UnscaledDeltaTime();
    // The frame that uses up the delay starts the clip at 0 and drops the excess: 0.02 s left and
    // a frame of 0.05 s give position 0, not 0.03.
    if (delay_ >= 0.0f) {
        delay_ -= dt;
        if (delay_ <= 0.0f) Begin();
        return;
    }
    if (!playing_ || paused_ || !clip_) return;
    position_ += dt;
    const float length = clip_->Length();
    if (position_ < length) return;
    // Wrapping keeps the overshoot: with a 2 s clip, position 2.5 becomes 0.5. A length of 0 must
    // stay out, as subtracting it would loop forever.
    if (loop_ && length > 0.0f) {
        while (position_ >= length) position_ -= length;
        return;
    }
    playing_ = false;
    position_ = 0.0f;
    log_.push_back({Action::Ended, ClipName()});
}

}  // namespace Korvane::Audio
