#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvane::Ui {

// Calls the method of that name on the animated object's components when playback passes its time.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    friend bool operator==(const AnimationEvent&, const AnimationEvent&) = default;
};

// A clip: its length and its events. Clips are shared assets: an event added to one is seen by every user.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false)
        : name_(std::move(name)), length_(length < 0 ? 0 : length), loop_(loop) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loop() const { return loop_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }
    bool HasEvent(const std::string& functionName) const {
        for (const auto& e : events_) {
            if (e.functionName == functionName) return true;
        }
        return false;
    }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

}  // namespace Korvane::Ui
