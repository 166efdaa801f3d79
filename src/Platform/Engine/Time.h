#pragma once

#include <cstdint>

namespace Korvane::Engine {

// The frame clock. The host advances it by each frame's delta; the scale slows or stops game time while the
// unscaled values keep the real frame durations.
class Time {
public:
    float DeltaTime() const { return delta_; }
    float UnscaledDeltaTime() const { return unscaledDelta_; }
    // Seconds of scaled time since the host started.
    float TimeSinceStart() const { return static_cast<float>(time_); }
    double TimeAsDouble() const { return time_; }
    double UnscaledTime() const { return unscaledTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }
    float TimeScale() const { return scale_; }
    void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

    // The host's step at the start of a frame.
    void Advance(float unscaledDelta) {
        unscaledDelta_ = unscaledDelta;
        delta_ = unscaledDelta * scale_;
        time_ += delta_;
        unscaledTime_ += unscaledDelta;
        ++frameCount_;
    }

private:
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    float scale_ = 1.0f;
};

}  // namespace Korvane::Engine
