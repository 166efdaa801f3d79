#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Ui/Graphic.h"

namespace Korvane::Ui {

// One animation on a track of a skeletal animation. An empty entry (no animation) lasts no time.
struct TrackEntry {
    std::string animation;
    float duration = 0.0f;
    bool loop = false;
    // Seconds after the previous entry started (queued entries) or after it was set (first entry).
    float delay = 0.0f;
    float mixDuration = 0.0f;
    float trackTime = 0.0f;

    bool IsEmpty() const { return animation.empty(); }
    // Time into the animation: nothing before the delay, wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return !loop && trackTime - delay >= duration; }
};

// The numbered tracks of a skeletal animation. Each track plays its current entry and starts the next queued
// one once that one's delay has passed since the current one started.
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(const std::map<std::string, float, std::less<>>* animations)
        : animations_(animations) {}

    const TrackEntry& SetAnimation(int track, const std::string& animation, bool loop);
    // A delay of 0 or less counts from the end of the entry before (minus its mix), plus the delay.
    const TrackEntry& AddAnimation(int track, const std::string& animation, bool loop, float delay);
    const TrackEntry& SetEmptyAnimation(int track, float mixDuration);
    void SetEmptyAnimations(float mixDuration);
    void ClearTracks();
    void ClearTrack(int track);
    const TrackEntry* GetCurrent(int track) const;
    std::size_t QueuedCount(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }
    void Update(float delta);

private:
    struct Track {
        std::optional<TrackEntry> current;
        std::deque<TrackEntry> queue;
    };
    Track& At(int track);
    TrackEntry Make(const std::string& animation, bool loop) const;

    const std::map<std::string, float, std::less<>>* animations_;
    std::vector<Track> tracks_;
};

// A UI graphic posed by a skeletal animation. It plays its starting animation from when it awakes and moves
// its tracks on by the frame time while it is enabled.
class SkeletonGraphic : public Graphic {
public:
    SkeletonGraphic() : state_(&animations_) {}

    // The skeleton data: animation names and durations in seconds.
    void AddAnimationData(const std::string& name, float duration) { animations_[name] = duration; }
    bool HasAnimation(const std::string& name) const { return animations_.count(name) != 0; }
    const std::string& StartingAnimation() const { return startingAnimation_; }
    void SetStartingAnimation(std::string name) { startingAnimation_ = std::move(name); }
    bool StartingLoop() const { return startingLoop_; }
    void SetStartingLoop(bool loop) { startingLoop_ = loop; }

    SkeletonAnimationState& AnimationState() { return state_; }
    const SkeletonAnimationState& AnimationState() const { return state_; }
    void Update(float delta);
    // What the graphic shows on a track: the animation's name (empty for none) and the time into it.
    std::string PoseAnimation(int track = 0) const;
    float PoseTime(int track = 0) const;
    int PoseUpdates() const { return poseUpdates_; }

protected:
    void Awake() override;
    void Update() override;

private:
    std::map<std::string, float, std::less<>> animations_;
    std::string startingAnimation_;
    bool startingLoop_ = false;
    SkeletonAnimationState state_;
    int poseUpdates_ = 0;
};

}  // namespace Korvane::Ui
