/*
 * Restarts a skeleton graphic from its starting animation. Both ways change the animation state
 * first and call Update(0.0f) last, so that the new state shows without any time passing.
 */
#include "Foundation/Utilities/SkeletonExtensions.h"

namespace SkeletonExtensions {

void ResetAnimation(Korvane::Ui::SkeletonGraphic& source, bool loop, float delay) {
    auto& state = source.AnimationState();
    state.ClearTracks();
    state.SetEmptyAnimations(0.0f);
    state.AddAnimation(0, source.StartingAnimation(), loop, delay);
    source.Update(0.0f);
}

void ResetAnimationSmooth(Korvane::Ui::SkeletonGraphic& source, bool loop) {
    auto& state = source.AnimationState();
    state.SetEmptyAnimations(0.0f);
    state.SetAnimation(0, source.StartingAnimation(), loop);
    source.Update(0.0f);
}

}  // namespace SkeletonExtensions
