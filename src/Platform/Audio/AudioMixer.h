#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Maybe.h"

namespace Korvane::Audio {

// The engine's audio mixer, reduced to what the game touches: named exposed parameters, in decibels.
// Parameters the mixer does not expose can be neither read nor set.
class AudioMixer {
public:
    struct Change {
        std::string Name;
        float Value = 0.0f;
        friend bool operator==(const Change&, const Change&) = default;
    };

    AudioMixer() = default;
    AudioMixer(std::initializer_list<std::pair<std::string, float>> exposed);

    void Expose(std::string name, float value = 0.0f);
    // False when the mixer exposes no parameter of that name.
    bool SetFloat(std::string_view name, float value);
    Maybe<float> GetFloat(std::string_view name) const;

    // Every successful SetFloat, in order.
    const std::vector<Change>& Changes() const { return changes_; }

private:
    std::map<std::string, float, std::less<>> parameters_;
    std::vector<Change> changes_;
};

}  // namespace Korvane::Audio
