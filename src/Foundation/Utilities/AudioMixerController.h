#pragma once

#include <memory>
#include <string>

#include "Platform/Audio/AudioMixer.h"
#include "Platform/Storage/Preferences.h"

namespace Korvane::Generic {

// Turns sound effects and music on and off through two mixer parameters and keeps the choice across
// launches in the preference store, under the parameters' names.
class AudioMixerController {
public:
    static constexpr float mutedValue = -80.0f;
    static constexpr float defaultSfxValue = -4.0f;
    static constexpr float defaultMusicValue = 0.0f;
    // A group whose parameter reads below this counts as muted.
    static constexpr float mutedThreshold = -10.0f;

    // Applies the stored choices at once (first launch: both on, and stored).
    AudioMixerController(std::shared_ptr<Audio::AudioMixer> mixer, std::string sfxVolume, std::string musicVolume,
                         std::shared_ptr<Storage::Preferences> preferences);

    // Also true when the mixer cannot read the parameter.
    bool IsSfxMuted() const;
    bool IsMusicMuted() const;

    void MuteSfx();
    void UnmuteSfx();
    void MuteMusic();
    void UnmuteMusic();
    // A level in dB, not stored.
    void SetSfx(float value);
    void SetMusic(float value);

    // Store what the mixer reads back (muted or the group's default), then write the store to disk.
    void SaveAudioSettings();
    void SaveMusicSettings();

private:
    void LoadAudioSettings();
    bool IsMuted(const std::string& parameter) const;

    std::shared_ptr<Audio::AudioMixer> mixer_;
    std::string sfxVolume_;
    std::string musicVolume_;
    std::shared_ptr<Storage::Preferences> preferences_;
};

}  // namespace Korvane::Generic
