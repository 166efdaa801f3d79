/*
 * Keeps a map of exposed values that Expose fills and SetFloat can change but not extend, and
 * records the values SetFloat accepts.
 */
#include "Platform/Audio/AudioMixer.h"

namespace Korvane::Audio {

AudioMixer::AudioMixer(std::initializer_list<std::pair<std::string, float>> exposed) {
    for (const auto& [name, value] : exposed) Expose(name, value);
}

void AudioMixer::Expose(std::string name, float value) {
    parameters_.insert_or_assign(std::move(name), value);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second = value;
    // A value equal to the current one is recorded too; Expose records nothing, so starting values
    // do not appear here.
    changes_.push_back({it->first, value});
    return true;
}

Maybe<float> AudioMixer::GetFloat(std::string_view name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return {};
    return it->second;
}

}  // namespace Korvane::Audio
