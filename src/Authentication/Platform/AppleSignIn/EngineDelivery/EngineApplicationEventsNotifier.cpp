/*
 * Keeps two lists of handlers and calls them when the engine starts the component or reports a
 * return from pause. Adding returns an id, which is the only way to remove that handler again.
 */
#include "Authentication/Platform/AppleSignIn/EngineDelivery/EngineApplicationEventsNotifier.h"

#include "Platform/Engine/Host.h"

namespace Korvane::AppleSignIn::EngineDelivery {

EngineApplicationEventsNotifier::HandlerId EngineApplicationEventsNotifier::AddOnResume(Handler handler) {
    // Both lists draw on one counter: a first resume handler gets 1 and a start handler added next
    // gets 2.
    onResume_.emplace(nextId_, std::move(handler));
    return nextId_++;
}

void EngineApplicationEventsNotifier::RemoveOnResume(HandlerId id) {
    onResume_.erase(id);
}

EngineApplicationEventsNotifier::HandlerId EngineApplicationEventsNotifier::AddOnStart(Handler handler) {
    onStart_.emplace(nextId_, std::move(handler));
    return nextId_++;
}

void EngineApplicationEventsNotifier::RemoveOnStart(HandlerId id) {
    onStart_.erase(id);
}

// A copy is called, so that a handler may add or remove handlers.
void EngineApplicationEventsNotifier::Raise(const std::map<HandlerId, Handler>& handlers) {
    // A handler removed during a round is still called in it; one added waits for the next.
    const auto calls = handlers;
    for (const auto& [id, handler] : calls) handler();
}

void EngineApplicationEventsNotifier::Awake() {
    Host().DontDestroyOnLoad(Object());
}

void EngineApplicationEventsNotifier::Start() {
    Raise(onStart_);
}

void EngineApplicationEventsNotifier::OnApplicationPause(bool paused) {
    if (!paused) Raise(onResume_);
}

}  // namespace Korvane::AppleSignIn::EngineDelivery
