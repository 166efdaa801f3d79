/*
 * Switches the celebration's object on and off, rewinding its skeleton animations while the object
 * is still active and skipping empty entries in the list.
 */
#include "Match/Delivery/Engine/ConfettiView.h"

#include "Foundation/Utilities/SkeletonExtensions.h"

namespace Korvane::Tallorin::Match::Delivery::Engine {

void ConfettiView::Show() {
    Object().SetActive(true);
}

void ConfettiView::Hide() {
    for (const auto& animation : animations) {
        if (animation) SkeletonExtensions::ResetAnimation(*animation, false, 0.0f);
    }
    Object().SetActive(false);
}

}  // namespace Korvane::Tallorin::Match::Delivery::Engine
