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
    // The physics step: a fixed span of scaled time. Each frame runs as many steps as the time it adds holds, at
    // most MaximumDeltaTime's worth, so that one long frame cannot stall the next ones with steps.
    float FixedDeltaTime() const { return fixedDelta_; }
    void SetFixedDeltaTime(float seconds) { fixedDelta_ = seconds > 0.0f ? seconds : fixedDelta_; }
    float MaximumDeltaTime() const { return maximumDelta_; }
    void SetMaximumDeltaTime(float seconds) { maximumDelta_ = seconds > 0.0f ? seconds : maximumDelta_; }
    void SetTimeScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }

    // The host's step at the start of a frame.
    void Advance(float unscaledDelta) {
        unscaledDelta_ = unscaledDelta;
        delta_ = unscaledDelta * scale_;
        time_ += delta_;
        unscaledTime_ += unscaledDelta;
        ++frameCount_;
        fixedPending_ += delta_ < maximumDelta_ ? delta_ : maximumDelta_;
    }
    // The physics steps this frame runs; the time left over waits for the next frames.
    int TakeFixedSteps() {
        // A frame of exactly n steps' time (summed in float) still runs n steps.
        constexpr double tolerance = 1e-6;
        int steps = 0;
        while (fixedPending_ + tolerance >= fixedDelta_) {
            fixedPending_ -= fixedDelta_;
            ++steps;
        }
        if (fixedPending_ < 0.0) fixedPending_ = 0.0;
        return steps;
    }

private:
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    float scale_ = 1.0f;
    float fixedDelta_ = 0.02f;
    float maximumDelta_ = 1.0f / 3.0f;
    double fixedPending_ = 0.0;
};

}  // namespace Korvane::Engine
