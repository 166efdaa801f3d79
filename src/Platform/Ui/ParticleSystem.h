#pragma once

#include "Platform/Engine/Component.h"

namespace Korvane::Ui {

// A particle effect: while it plays it emits, after it stops its particles fade over their lifetime, and
// clearing removes them at once.
class ParticleSystem : public Engine::Component {
public:
    void Play();
    void Stop();
    void Clear() {
        particles_ = 0.0f;
        ++clears_;
    }
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_); }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    void SetEmissionRate(float perSecond) { rate_ = perSecond < 0 ? 0 : perSecond; }
    void SetLifetime(float seconds) { lifetime_ = seconds <= 0 ? 0.01f : seconds; }

    int Plays() const { return plays_; }
    int Stops() const { return stops_; }
    int Clears() const { return clears_; }

protected:
    void Awake() override {
        if (playOnAwake_) Play();
    }
    void Update() override;

private:
    bool playing_ = false;
    bool playOnAwake_ = false;
    float rate_ = 10.0f;
    float lifetime_ = 1.0f;
    float particles_ = 0.0f;
    int plays_ = 0;
    int stops_ = 0;
    int clears_ = 0;
};

}  // namespace Korvane::Ui
