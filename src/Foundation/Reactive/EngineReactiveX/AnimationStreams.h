#pragma once

#include <memory>
#include <string>

#include "Platform/Rx/Rx.h"
#include "Platform/Ui/Animator.h"

namespace Korvane::EngineReactiveX::EngineRxExtensions {

// The end of the first clip of that exact name on the component, as an AnimationObservable; when no state has
// such a clip, one unit at once and completion, so that a caller waiting for a missing clip goes on.
Rx::Observable<Rx::Unit> PlayAsObservable(const std::shared_ptr<Ui::Animation>& source, const std::string& clipName);

}  // namespace Korvane::EngineReactiveX::EngineRxExtensions
