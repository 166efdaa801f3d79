/*
 * Puts a focus handler into the scene before opening the page, so that the loss of focus caused by
 * opening it is already being watched.
 */
#include "Authentication/Platform/WebModal/EngineWebModal.h"

#include "Authentication/Platform/WebModal/DefaultWebModal.h"
#include "Authentication/Platform/WebModal/EngineWebModalResponseHandler.h"

namespace Korvane::Platform::WebModal {

void EngineWebModal::OpenWithURL(const std::string& url, std::function<void()> onReturn) {
    EngineWebModalResponseHandlerFactory::CreateHandler()->Initialize(std::move(onReturn));
    DefaultWebModal::Create()->OpenWithURL(url);
}

}  // namespace Korvane::Platform::WebModal
