#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"

namespace Korvane::Audio {

// A sound asset: its name and length in seconds.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Plays one clip at a time (and one-shot clips over it) on real frame time. Playing starts the clip from its
// beginning, also when it already plays; a delayed play starts when its delay has passed unless stopped first;
// pausing keeps the position for resuming. Everything done to it is kept in its log, for tests to read what a
// player would hear.
class AudioSource : public Engine::Component {
public:
    enum class Action { Play, PlayDelayed, PlayOneShot, Stop, Pause, UnPause, Ended };
    struct Entry {
        Action action;
        std::string clip;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    const AudioClipPtr& Clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float Volume() const { return volume_; }
    void SetVolume(float volume) { volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    // The mixer group the source is routed to.
    const std::string& OutputGroup() const { return outputGroup_; }
    void SetOutputGroup(std::string group) { outputGroup_ = std::move(group); }

    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClipPtr& clip);
    void Stop();
    void Pause();
    void UnPause();

    // Playing now (not paused, not waiting for a delayed start).
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    bool IsScheduled() const { return delay_ >= 0.0f; }
    // Seconds into the clip.
    float Position() const { return position_; }

    const std::vector<Entry>& Log() const { return log_; }
    // How many times a clip started playing (delayed starts counted when they start), by clip name.
    int Starts(const std::string& clip) const;
    int Starts() const { return starts_; }
    void ClearLog() { log_.clear(); }

protected:
    void Awake() override {
        if (playOnAwake_) Play();
    }
    void Update() override;

private:
    void Begin();
    std::string ClipName() const { return clip_ ? clip_->Name() : std::string(); }

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    std::string outputGroup_;
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
    float delay_ = -1.0f;
    int starts_ = 0;
    std::vector<Entry> log_;
    std::vector<std::pair<std::string, int>> startsByClip_;
};

}  // namespace Korvane::Audio
