/*
 * Models an effect as a fractional particle count that each frame's elapsed time raises or lowers,
 * without simulating single particles.
 */
#include "Platform/Ui/ParticleSystem.h"

#include <algorithm>

#include "Platform/Engine/Host.h"

namespace Korvane::Ui {

void ParticleSystem::Play() {
    playing_ = true;
    ++plays_;
}

void ParticleSystem::Stop() {
    playing_ = false;
    ++stops_;
}

void ParticleSystem::Update() {
    const float dt = Host().Time().DeltaTime();
    const float alive = rate_ * lifetime_;  // the steady count while emitting
    if (playing_) {
        particles_ = std::min(alive, particles_ + rate_ * dt);
    } else {
        // A full count drains in one lifetime; a partial one empties sooner.
        particles_ = std::max(0.0f, particles_ - alive * dt / lifetime_);
    }
}

}  // namespace Korvane::Ui
