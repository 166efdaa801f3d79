/*
 * Finds a clip by name among an animation's states and returns a stream for its end, or a
 * stand-alone unit stream if none matches.
 */
#include "Foundation/Reactive/EngineReactiveX/AnimationStreams.h"

#include "Foundation/Reactive/EngineReactiveX/Observables/AnimationObservable.h"

namespace Korvane::EngineReactiveX::EngineRxExtensions {

Rx::Observable<Rx::Unit> PlayAsObservable(const std::shared_ptr<Ui::Animation>& source, const std::string& clipName) {
    for (const auto& state : source->States()) {
        // A state may have no clip, so that is checked before the name is read.
        if (state.clip && state.clip->Name() == clipName) {
            return Observables::AnimationObservable(state.clip, source).AsObservable();
        }
    }
    return Rx::Observable<Rx::Unit>::Defer([] { return Rx::Observable<Rx::Unit>::Return(Rx::unit); });
}

}  // namespace Korvane::EngineReactiveX::EngineRxExtensions
