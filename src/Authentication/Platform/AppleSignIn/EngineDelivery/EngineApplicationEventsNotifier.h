#pragma once

#include <map>

#include "Authentication/Platform/AppleSignIn/Delivery/ApplicationEventsNotifier.h"
#include "Platform/Engine/Component.h"

namespace Korvane::AppleSignIn::EngineDelivery {

// The engine's side of the application events: its object survives scene changes; its start raises OnStart and
// every return from the background raises OnResume (a pause raises nothing).
class EngineApplicationEventsNotifier final : public Korvane::Engine::Component,
                                              public Delivery::ApplicationEventsNotifier {
public:
    HandlerId AddOnResume(Handler handler) override;
    void RemoveOnResume(HandlerId id) override;
    HandlerId AddOnStart(Handler handler) override;
    void RemoveOnStart(HandlerId id) override;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    static void Raise(const std::map<HandlerId, Handler>& handlers);

    HandlerId nextId_ = 1;
    std::map<HandlerId, Handler> onResume_;
    std::map<HandlerId, Handler> onStart_;
};

}  // namespace Korvane::AppleSignIn::EngineDelivery
