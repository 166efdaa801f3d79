#pragma once

#include "Platform/Ui/SkeletonGraphic.h"

// Restarting the animation of a skeletal-animation UI graphic from its starting animation.
namespace SkeletonExtensions {

// Clears every track, empties each of them at once, queues the starting animation on track 0 with the loop
// flag and delay, and poses the graphic at once.
void ResetAnimation(Korvane::Ui::SkeletonGraphic& source, bool loop, float delay);
// Empties every track at once and sets the starting animation on track 0, replacing what runs there; tracks
// are not cleared first.
void ResetAnimationSmooth(Korvane::Ui::SkeletonGraphic& source, bool loop);

}  // namespace SkeletonExtensions
