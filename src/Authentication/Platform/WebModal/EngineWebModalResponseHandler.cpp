#include "Authentication/Platform/WebModal/EngineWebModalResponseHandler.h"

#include "Platform/Engine/Host.h"

namespace Korvane::Platform::WebModal {

void EngineWebModalResponseHandler::OnApplicationFocus(bool focused) {
    if (!focused) {
        lostFocus_ = true;
        return;
    }
    if (!lostFocus_ || returned_) return;
    returned_ = true;
    // The callback may open another page; this handler's part is over either way.
    auto callback = std::move(callback_);
    Object().Destroy();
    if (callback) callback();
}

std::shared_ptr<EngineWebModalResponseHandler> EngineWebModalResponseHandlerFactory::CreateHandler() {
    return Engine::Host::Current()
        .CreateObject(EngineWebModalResponseHandler::ObjectName)
        ->AddComponent<EngineWebModalResponseHandler>();
}

}  // namespace Korvane::Platform::WebModal
