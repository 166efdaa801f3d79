#pragma once

#include <functional>
#include <memory>

#include "Platform/Engine/Component.h"

namespace Korvane::Platform::WebModal {

// Waits on its own scene object for the player to come back from a page opened outside the game: the first
// regained focus after a loss of focus runs the callback (when there is one) and removes the object. A regained
// focus without an earlier loss changes nothing.
class EngineWebModalResponseHandler final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "ModalResponseHandler";

    void Initialize(std::function<void()> callback) { callback_ = std::move(callback); }

protected:
    void OnApplicationFocus(bool focused) override;

private:
    std::function<void()> callback_;
    bool lostFocus_ = false;
    bool returned_ = false;
};

namespace EngineWebModalResponseHandlerFactory {
// A new "ModalResponseHandler" object in the active scene, carrying a new handler.
std::shared_ptr<EngineWebModalResponseHandler> CreateHandler();
}  // namespace EngineWebModalResponseHandlerFactory

}  // namespace Korvane::Platform::WebModal
