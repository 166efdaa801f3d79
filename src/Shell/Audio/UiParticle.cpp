/*
 * Passes show and hide on to each particle system in the list, skipping entries that are null.
 */
#include "Shell/Audio/UiParticle.h"

namespace Korvane::Tallorin::Shell::Audio {

void UiParticle::Show() {
    for (const auto& system : particles) {
        if (system) system->Play();
    }
}

void UiParticle::Hide() {
    for (const auto& system : particles) {
        if (!system) continue;
        system->Stop();
        system->Clear();
    }
}

}  // namespace Korvane::Tallorin::Shell::Audio
