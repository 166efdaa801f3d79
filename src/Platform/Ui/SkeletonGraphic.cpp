/*
 * Keeps the clock of each animation track and answers which animation a graphic shows and how far
 * into it. SetAnimation, AddAnimation and SetEmptyAnimation fill a track's current entry and
 * queue, Update moves the current entry's trackTime on and promotes queued entries, and the pose
 * methods only read the result. The returned references point into the track storage, so use them
 * at once: a higher track number may move the tracks, and promotion removes the queued entry.
 */
#include "Platform/Ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Host.h"

namespace Korvane::Ui {

// With a delay of 0.5, a duration of 2 and a trackTime of 5, t is 4.5: a looping entry answers
// 0.5, any other 2.
float TrackEntry::AnimationTime() const {
    const float t = trackTime - delay;
    if (t <= 0.0f) return 0.0f;
    // A zero duration must not reach fmod, which would give NaN; the min below answers 0 instead.
    if (loop && duration > 0.0f) return std::fmod(t, duration);
    return std::min(t, duration);
}

SkeletonAnimationState::Track& SkeletonAnimationState::At(int track) {
    if (track < 0) track = 0;
    if (static_cast<std::size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

// A name without animation data keeps a duration of 0, so its time stays at 0. The duration is
// copied here, and later data changes do not reach the entry.
TrackEntry SkeletonAnimationState::Make(const std::string& animation, bool loop) const {
    TrackEntry entry;
    entry.animation = animation;
    entry.loop = loop;
    if (animations_) {
        auto it = animations_->find(animation);
        if (it != animations_->end()) entry.duration = it->second;
    }
    return entry;
}

const TrackEntry& SkeletonAnimationState::SetAnimation(int track, const std::string& animation, bool loop) {
    auto& t = At(track);
    t.queue.clear();
    t.current = Make(animation, loop);
    return *t.current;
}

const TrackEntry& SkeletonAnimationState::AddAnimation(int track, const std::string& animation, bool loop,
                                                       float delay) {
    auto& t = At(track);
    TrackEntry entry = Make(animation, loop);
    if (!t.current) {
        // The first entry becomes current at once but keeps its delay, and PoseAnimation answers
        // an empty name until that has passed.
        entry.delay = std::max(delay, 0.0f);
        t.current = entry;
        return *t.current;
    }
    if (delay <= 0.0f) {
        const TrackEntry& before = t.queue.empty() ? *t.current : t.queue.back();
        // After an entry lasting 2, a delay of -0.5 becomes 1.5; a looping entry counts as one
        // pass.
        delay = std::max(0.0f, before.duration - entry.mixDuration + delay);
    }
    entry.delay = delay;
    t.queue.push_back(entry);
    return t.queue.back();
}

const TrackEntry& SkeletonAnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto& t = At(track);
    t.queue.clear();
    TrackEntry entry;
    entry.mixDuration = mixDuration;
    t.current = entry;
    return *t.current;
}

void SkeletonAnimationState::SetEmptyAnimations(float mixDuration) {
    for (int i = 0; i < TrackCount(); ++i) SetEmptyAnimation(i, mixDuration);
}

// The emptied tracks stay in place, so TrackCount does not change.
void SkeletonAnimationState::ClearTracks() {
    for (auto& t : tracks_) {
        t.current.reset();
        t.queue.clear();
    }
}

void SkeletonAnimationState::ClearTrack(int track) {
    if (track < 0 || track >= TrackCount()) return;
    tracks_[static_cast<std::size_t>(track)] = {};
}

const TrackEntry* SkeletonAnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= TrackCount()) return nullptr;
    const auto& t = tracks_[static_cast<std::size_t>(track)];
    return t.current ? &*t.current : nullptr;
}

std::size_t SkeletonAnimationState::QueuedCount(int track) const {
    if (track < 0 || track >= TrackCount()) return 0;
    return tracks_[static_cast<std::size_t>(track)].queue.size();
}

void SkeletonAnimationState::Update(float delta) {
    for (auto& t : tracks_) {
        if (!t.current) continue;
        t.current->trackTime += delta;
        // Queued entries whose delay has passed take over, keeping the time beyond their start.
        while (!t.queue.empty() && t.current->trackTime >= t.queue.front().delay) {
            // At a trackTime of 2.3 and a delay of 2, the next entry starts 0.3 in. The loop
            // repeats, so one long frame can pass through several entries.
            const float carried = t.current->trackTime - t.queue.front().delay;
            TrackEntry next = t.queue.front();
            t.queue.pop_front();
            // The wait is already spent; left in place, AnimationTime would subtract it a second
            // time.
            next.delay = 0.0f;
            next.trackTime = carried;
            t.current = next;
        }
    }
}

void SkeletonGraphic::Awake() {
    // The animation's data must be added before this runs, because its duration is looked up now.
    if (!startingAnimation_.empty()) state_.SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonGraphic::Update() {
    Update(Host().Time().DeltaTime());
}

void SkeletonGraphic::Update(float delta) {
    state_.Update(delta);
    ++poseUpdates_;
}

std::string SkeletonGraphic::PoseAnimation(int track) const {
    const TrackEntry* entry = state_.GetCurrent(track);
    if (!entry || entry->trackTime < entry->delay) return {};
    return entry->animation;
}

float SkeletonGraphic::PoseTime(int track) const {
    const TrackEntry* entry = state_.GetCurrent(track);
    return entry ? entry->AnimationTime() : 0.0f;
}

}  // namespace Korvane::Ui
