/*
 * Drives two mixer parameters and mirrors their on or off state in the preferences. Saving reads
 * the level back from the mixer instead of taking it as an argument, so a level has to be set
 * before it is saved. Both pointers are used unchecked from construction on and must not be null.
 */
#include "Foundation/Utilities/AudioMixerController.h"

namespace Korvane::Generic {

AudioMixerController::AudioMixerController(std::shared_ptr<Audio::AudioMixer> mixer, std::string sfxVolume,
                                           std::string musicVolume, std::shared_ptr<Storage::Preferences> preferences)
    : mixer_(std::move(mixer)),
      sfxVolume_(std::move(sfxVolume)),
      musicVolume_(std::move(musicVolume)),
      preferences_(std::move(preferences)) {
    LoadAudioSettings();
}

void AudioMixerController::LoadAudioSettings() {
    // The key's presence, not its value, marks a stored choice, because 0 is a valid level and the
    // music default.
    if (preferences_->HasKey(sfxVolume_)) {
        SetSfx(preferences_->GetFloat(sfxVolume_));
    } else {
        SetSfx(defaultSfxValue);
        SaveAudioSettings();
    }
    if (preferences_->HasKey(musicVolume_)) {
        SetMusic(preferences_->GetFloat(musicVolume_));
    } else {
        SetMusic(defaultMusicValue);
        SaveMusicSettings();
    }
}

bool AudioMixerController::IsMuted(const std::string& parameter) const {
    auto level = mixer_->GetFloat(parameter);
    // The default of -4 is not below -10 and counts as on, while -80 counts as muted.
    return !level || *level < mutedThreshold;
}

bool AudioMixerController::IsSfxMuted() const {
    return IsMuted(sfxVolume_);
}

bool AudioMixerController::IsMusicMuted() const {
    return IsMuted(musicVolume_);
}

void AudioMixerController::MuteSfx() {
    SetSfx(mutedValue);
    SaveAudioSettings();
}

void AudioMixerController::UnmuteSfx() {
    SetSfx(defaultSfxValue);
    SaveAudioSettings();
}

void AudioMixerController::MuteMusic() {
    SetMusic(mutedValue);
    SaveMusicSettings();
}

void AudioMixerController::UnmuteMusic() {
    SetMusic(defaultMusicValue);
    SaveMusicSettings();
}

void AudioMixerController::SetSfx(float value) {
    mixer_->SetFloat(sfxVolume_, value);
}

void AudioMixerController::SetMusic(float value) {
    mixer_->SetFloat(musicVolume_, value);
}

void AudioMixerController::SaveAudioSettings() {
    // Stores one of two levels, never the exact one: after SetSfx(-6) this writes -4, and after
    // SetSfx(-20) it writes -80. A parameter that cannot be read is stored as muted.
    preferences_->SetFloat(sfxVolume_, IsSfxMuted() ? mutedValue : defaultSfxValue);
    preferences_->Save();
}

void AudioMixerController::SaveMusicSettings() {
    preferences_->SetFloat(musicVolume_, IsMusicMuted() ? mutedValue : defaultMusicValue);
    preferences_->Save();
}

}  // namespace Korvane::Generic
